#include "platform/DrawBands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace drawbands {

namespace {

// A drawing kept until the flush. `reach` is the box of pixels it can
// change (inside the picture and its clip), never empty.
struct Call {
    enum class Kind : uint8_t { Rect, Mapped, Fill };
    Kind kind = Kind::Rect;
    bool flipX = false, flipY = false, linear = false;
    blit::Box reach;
    blit::Picture src;
    blit::Box from;
    blit::Box to;  // Rect: the drawn rectangle; Mapped: the bounds
    blit::Paint paint;  // Fill: the colour is the fill's
    blit::Affine inverse;
};

// Each painting thread's own sampled row.
std::vector<uint32_t>& Scratch() {
    static thread_local std::vector<uint32_t> scratch;
    return scratch;
}

blit::Box Intersect(blit::Box a, blit::Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
bool Empty(blit::Box b) { return b.x0 >= b.x1 || b.y0 >= b.y1; }

// One call painted into `dst`, clipped to `clip` (its reach or a band of it).
void PaintCall(const Call& c, blit::Image dst, blit::Box clip) {
    switch (c.kind) {
    case Call::Kind::Rect:
        blit::DrawRect(dst, clip, c.src, c.from, c.to, c.flipX, c.flipY, c.linear, c.paint, Scratch());
        break;
    case Call::Kind::Mapped:
        blit::DrawMapped(dst, clip, c.src, c.from, c.inverse, c.to, c.paint, Scratch());
        break;
    case Call::Kind::Fill:
        for (int y = clip.y0; y < clip.y1; ++y)
            blit::FillRow(dst.px + static_cast<size_t>(y) * dst.w + clip.x0, static_cast<size_t>(clip.x1 - clip.x0),
                          c.paint.color);
        break;
    }
}

// The helpers and the job they share. Claims of pieces go through one word:
// the pieces of this flush in the high half, the next piece to take in the
// low half, so that a helper waking late can never take a piece of a flush
// it did not see start (it reads both halves in the one step that claims).
class Painters {
public:
    explicit Painters(int helpers) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Help(); });
    }
    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;
    ~Painters() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        start_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int Helpers() const { return static_cast<int>(threads_.size()); }

    // Paints `count` calls into `image` in `pieces` bands of rows.
    void Run(blit::Image image, const Call* calls, size_t count, int pieces) {
        image_ = image;
        calls_ = calls;
        count_ = count;
        done_.store(0, std::memory_order_relaxed);
        claims_.store(static_cast<uint64_t>(pieces) << 32, std::memory_order_release);
        {
            std::lock_guard lock(mutex_);
            ++round_;
        }
        start_.notify_all();
        PaintPieces();
        if (done_.load(std::memory_order_acquire) == pieces) return;
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == pieces; });
    }

private:
    void Help() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            start_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            lock.unlock();
            PaintPieces();
            lock.lock();
        }
    }
    void PaintPieces() {
        for (;;) {
            const uint64_t claim = claims_.fetch_add(1, std::memory_order_acq_rel);
            const int pieces = static_cast<int>(claim >> 32), piece = static_cast<int>(claim & 0xFFFFFFFFu);
            if (piece >= pieces) return;
            const int top = image_.h * piece / pieces, bottom = image_.h * (piece + 1) / pieces;
            for (size_t i = 0; i < count_; ++i) {
                const Call& c = calls_[i];
                if (c.reach.y1 <= top || c.reach.y0 >= bottom) continue;
                PaintCall(c, image_, {c.reach.x0, std::max(c.reach.y0, top), c.reach.x1, std::min(c.reach.y1, bottom)});
            }
            if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == pieces) {
                // the caller checks under the lock: taken once, its wait
                // cannot miss the news
                { std::lock_guard lock(mutex_); }
                finished_.notify_one();
            }
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_, finished_;
    uint64_t round_ = 0;  // under mutex_
    bool stop_ = false;   // under mutex_
    std::atomic<uint64_t> claims_{0};
    std::atomic<int> done_{0};
    // Written by the caller before a flush starts, read by the helpers while
    // it lasts.
    blit::Image image_;
    const Call* calls_ = nullptr;
    size_t count_ = 0;
};

struct State {
    // Set when the drawing thread's own tables (its scratch rows, Blit's
    // kept tables) are gone at the end of the program: what is kept then is
    // dropped, as nobody looks at it any more.
    bool ending = false;
    int bands = 1;
    blit::Image kept;
    std::vector<Call> calls;
    Painters* painters = nullptr;
    uint64_t flushes = 0;
};
State& Shared() {
    // Never destroyed: a drawing in a static's destructor still finds it,
    // and the helpers wait on to the end of the program.
    static State* state = new State;
    return *state;
}

constexpr size_t kReservedCalls = 4096;
// Each thread's band is cut into pieces taken in turn, so that a thread
// woken late or given the busiest rows holds the others up less.
constexpr int kPiecesPerBand = 4;

bool Keeps(blit::Image dst) {
    const State& s = Shared();
    return s.bands > 1 && dst.px != nullptr && dst.px == s.kept.px && dst.w == s.kept.w && dst.h == s.kept.h;
}

// The call kept, or painted at once when its picture's drawings are not
// kept; nothing when it reaches no pixel.
void Submit(blit::Image dst, const Call& c) {
    if (Empty(c.reach)) return;
    if (!Keeps(dst)) {
        PaintCall(c, dst, c.reach);
        return;
    }
    State& s = Shared();
    struct EndOfThread {
        ~EndOfThread() { Shared().ending = true; }
    };
    static thread_local EndOfThread drawing;
    (void)drawing;
    if (s.calls.capacity() == 0) s.calls.reserve(kReservedCalls);
    s.calls.push_back(c);
}

blit::Box WholeOf(blit::Image dst) { return {0, 0, dst.w, dst.h}; }

}  // namespace

int DefaultBands() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

void SetBands(int bands) {
    Flush();
    State& s = Shared();
    s.bands = std::clamp(bands, 1, kMaxBands);
    if (s.bands > 1 && (!s.painters || s.painters->Helpers() != s.bands - 1)) {
        delete s.painters;
        s.painters = new Painters(s.bands - 1);
    }
}

int Bands() { return Shared().bands; }

void KeepDrawingsOf(blit::Image image) {
    Flush();
    Shared().kept = image;
}

void DrawRect(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, blit::Box to, bool flipX,
              bool flipY, bool linear, const blit::Paint& paint) {
    if (from.x1 <= from.x0 || from.y1 <= from.y0) return;
    Call c;
    c.kind = Call::Kind::Rect;
    c.flipX = flipX;
    c.flipY = flipY;
    c.linear = linear;
    c.reach = Intersect(Intersect(clip, to), WholeOf(dst));
    c.src = src;
    c.from = from;
    c.to = to;
    c.paint = paint;
    Submit(dst, c);
}

void DrawMapped(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, const blit::Affine& inverse,
                blit::Box bounds, const blit::Paint& paint) {
    if (from.x1 <= from.x0 || from.y1 <= from.y0) return;
    Call c;
    c.kind = Call::Kind::Mapped;
    c.reach = Intersect(Intersect(clip, bounds), WholeOf(dst));
    c.src = src;
    c.from = from;
    c.to = bounds;
    c.paint = paint;
    c.inverse = inverse;
    Submit(dst, c);
}

void Fill(blit::Image dst, blit::Box box, uint32_t argb) {
    Call c;
    c.kind = Call::Kind::Fill;
    c.reach = Intersect(box, WholeOf(dst));
    c.paint.color = argb;
    // A fill of the whole picture hides every drawing kept before it.
    if (!Empty(c.reach) && Keeps(dst) && c.reach.x0 == 0 && c.reach.y0 == 0 && c.reach.x1 == dst.w &&
        c.reach.y1 == dst.h)
        Shared().calls.clear();
    Submit(dst, c);
}

void Flush() {
    State& s = Shared();
    if (s.calls.empty()) return;
    if (s.ending) {
        s.calls.clear();
        return;
    }
    if (s.painters) s.painters->Run(s.kept, s.calls.data(), s.calls.size(), (s.painters->Helpers() + 1) * kPiecesPerBand);
    else
        for (const Call& c : s.calls) PaintCall(c, s.kept, c.reach);
    s.calls.clear();
    ++s.flushes;
}

size_t Pending() { return Shared().calls.size(); }

uint64_t FlushCount() { return Shared().flushes; }

}  // namespace drawbands

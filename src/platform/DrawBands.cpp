#include "platform/DrawBands.h"

#include <algorithm>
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

// Pieces of rows are this tall; piece k belongs to helper k % helpers, so
// that rows busy with drawings are spread over every helper.
constexpr int kPieceRows = 32;
// The calls a list holds; a list that fills up is flushed. Its room is
// taken once and never moved, so that helpers can read it while more is
// added behind what they were given.
constexpr size_t kListCalls = 8192;
// Calls handed to the helpers a batch at a time while the frame goes on.
constexpr size_t kBatch = 96;

// The helpers and the list they paint. Each helper paints, in the order
// made, the calls handed out (the first `published` of the list), cut to its
// own pieces of rows, while the drawing thread goes on adding calls behind
// them; a flush hands out the rest and waits until every helper is through.
class Painters {
public:
    Painters(int helpers, const Call* list)
        : helpers_(helpers), list_(list), done_(static_cast<size_t>(helpers), 0) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { Help(i); });
    }
    Painters(const Painters&) = delete;
    Painters& operator=(const Painters&) = delete;
    ~Painters() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        more_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    int Helpers() const { return helpers_; }

    // The first `count` calls of the list are ready to be painted into
    // `image`.
    void HandOut(blit::Image image, size_t count) {
        {
            std::lock_guard lock(mutex_);
            image_ = image;
            published_ = count;
        }
        more_.notify_all();
    }
    // Hands out `count` calls, waits until all are painted, and starts the
    // list again from its beginning.
    void Finish(blit::Image image, size_t count) {
        HandOut(image, count);
        std::unique_lock lock(mutex_);
        through_.wait(lock, [&] {
            return std::all_of(done_.begin(), done_.end(), [&](size_t d) { return d == count; });
        });
        published_ = 0;
        std::fill(done_.begin(), done_.end(), 0);
    }

private:
    void Help(int self) {
        const int helpers = helpers_;
        std::unique_lock lock(mutex_);
        for (;;) {
            more_.wait(lock, [&] { return stop_ || published_ != done_[static_cast<size_t>(self)]; });
            if (stop_) return;
            const size_t from = done_[static_cast<size_t>(self)], to = published_;
            const blit::Image image = image_;
            lock.unlock();
            for (size_t i = from; i < to; ++i) {
                const Call& c = list_[i];
                // this helper's pieces that the call reaches
                for (int piece = c.reach.y0 / kPieceRows; piece * kPieceRows < c.reach.y1; ++piece) {
                    if (piece % helpers != self) continue;
                    const int top = std::max(c.reach.y0, piece * kPieceRows);
                    const int bottom = std::min(c.reach.y1, (piece + 1) * kPieceRows);
                    PaintCall(c, image, {c.reach.x0, top, c.reach.x1, bottom});
                }
            }
            lock.lock();
            done_[static_cast<size_t>(self)] = to;
            if (std::all_of(done_.begin(), done_.end(), [&](size_t d) { return d == published_; }))
                through_.notify_one();
        }
    }

    const int helpers_;
    std::vector<std::thread> threads_;
    const Call* list_;
    std::mutex mutex_;
    std::condition_variable more_, through_;
    // under mutex_
    blit::Image image_;
    size_t published_ = 0;
    std::vector<size_t> done_;  // calls each helper has painted
    bool stop_ = false;
};

struct State {
    int bands = 1;
    blit::Image kept;
    std::vector<Call> calls;
    size_t published = 0;  // calls handed to the helpers
    Painters* painters = nullptr;
    uint64_t flushes = 0;
};
State& Shared() {
    // Never destroyed: a drawing in a static's destructor still finds it,
    // and the helpers wait on to the end of the program.
    static State* state = [] {
        auto* s = new State;
        s->calls.reserve(kListCalls);
        return s;
    }();
    return *state;
}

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
    if (s.calls.size() == kListCalls) Flush();
    s.calls.push_back(c);
    if (s.calls.size() - s.published >= kBatch) {
        s.published = s.calls.size();
        s.painters->HandOut(s.kept, s.published);
    }
}

blit::Box WholeOf(blit::Image dst) { return {0, 0, dst.w, dst.h}; }

}  // namespace

int DefaultBands() {
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores <= 2) return 1;
    return static_cast<int>(std::min(cores - 1, 4u));
}

void SetBands(int bands) {
    Flush();
    State& s = Shared();
    s.bands = std::clamp(bands, 1, kMaxBands);
    if (s.bands > 1 && (!s.painters || s.painters->Helpers() != s.bands)) {
        delete s.painters;
        s.painters = new Painters(s.bands, s.calls.data());
    }
}

int Bands() { return Shared().bands; }

void KeepDrawingsOf(blit::Image image) {
    Flush();
    Shared().kept = image;
}

bool PaintsAtOnce(blit::Image dst) { return !Keeps(dst); }
std::vector<uint32_t>& RowScratch() { return Scratch(); }

void DrawRect(blit::Image dst, blit::Box clip, blit::Picture src, blit::Box from, blit::Box to, bool flipX,
              bool flipY, bool linear, const blit::Paint& paint) {
    if (from.x1 <= from.x0 || from.y1 <= from.y0) return;
    if (!Keeps(dst)) {
        // painted at once, as Submit paints a call it does not keep
        const blit::Box reach = Intersect(Intersect(clip, to), WholeOf(dst));
        if (!Empty(reach)) blit::DrawRect(dst, reach, src, from, to, flipX, flipY, linear, paint, Scratch());
        return;
    }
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
    if (!Keeps(dst)) {
        const blit::Box reach = Intersect(Intersect(clip, bounds), WholeOf(dst));
        if (!Empty(reach)) blit::DrawMapped(dst, reach, src, from, inverse, bounds, paint, Scratch());
        return;
    }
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
    // A fill of the whole picture hides every drawing kept before it (while
    // none of them is handed out yet).
    State& s = Shared();
    if (!Empty(c.reach) && Keeps(dst) && s.published == 0 && c.reach.x0 == 0 && c.reach.y0 == 0 &&
        c.reach.x1 == dst.w && c.reach.y1 == dst.h)
        s.calls.clear();
    Submit(dst, c);
}

void Flush() {
    State& s = Shared();
    if (s.calls.empty()) return;
    s.painters->Finish(s.kept, s.calls.size());
    s.calls.clear();
    s.published = 0;
    ++s.flushes;
}

size_t Pending() { return Shared().calls.size(); }

uint64_t FlushCount() { return Shared().flushes; }

}  // namespace drawbands

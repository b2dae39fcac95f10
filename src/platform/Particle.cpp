#include "platform/Particle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "combat/ActorSlots.h"
#include "platform/Basic.h"
#include "platform/ConfigFile.h"
#include "platform/DX3DM.h"
#include "platform/Files.h"
#include "platform/Gfx.h"
#include "platform/FrameGlobals.h"
#include "platform/SeqFile.h"
#include "platform/Sys.h"

namespace Particle {

std::array<EmitterRecord, kEmitters + 1> EmitterTable;
std::array<DX3DM::EffectDef, kEmitters + 1> EmitterKeyframes;
int16_t ParticleMirror = 0;

namespace {

constexpr double kHalfTurn = 3.14159;  // the rounded values the patterns were made with
constexpr double kFullTurn = 6.28318;
constexpr double kPi = 3.14159265359;
constexpr double kRadian = 0.01745329251994;
constexpr double kUnset = 999;         // P4 to P9 written so count as 0
// A burst whose direction draws keep missing its range takes its first
// direction after this many draws.
constexpr int kMostDirectionDraws = 10000;
constexpr int kDrawsBetweenEvents = 256;

std::vector<StartedEffect>* g_recorder = nullptr;
std::set<std::string, std::less<>> g_reported;

void ReportOnce(const std::string& file, const std::string& why) {
    if (g_reported.insert(file).second) std::fprintf(stderr, "particle effect %s: %s\n", file.c_str(), why.c_str());
}

bool Simple() { return ConfigFile::EffectLevel != 0; }
int LiveCount() { return Simple() ? kSimpleParticles : kLiveParticles; }
bool Valid(int16_t e) { return e >= 0 && e <= kEmitters; }

double& P(EmitterRecord& r, int i) { return r.Param[static_cast<size_t>(i)]; }

// ---- the directions of a burst ----

// A range whose both ends are whole turns (0, 360, -720, ...) or less allows
// every direction.
bool AnyDirection(double lowest, double highest) {
    return vb::Mod(vb::CLng(lowest), 360) <= 0 && vb::Mod(vb::CLng(highest), 360) <= 0;
}

double DirectionOf(double k, double count) { return k * (360 / count); }

bool InRange(double a, double lowest, double highest) { return lowest <= a && a <= highest; }

// One of the `count` directions Int(Rnd x count) x (360 / count) that lies
// in [lowest, highest]; false when none does.
bool FindBurstDirection(double count, double lowest, double highest, double& a) {
    const double step = 360 / count;
    // The draws Int(Rnd x count) give 0 .. up to count (exclusive), or count
    // (exclusive) .. 0 for a negative count.
    const double kLo = count > 0 ? 0 : std::floor(count);
    const double kHi = count > 0 ? std::ceil(count) - 1 : 0;
    const double e1 = lowest / step, e2 = highest / step;
    const double first = std::max(kLo, std::ceil(std::min(e1, e2)) - 1);
    const double last = std::min(kHi, std::floor(std::max(e1, e2)) + 1);
    if (!(first <= last)) return false;
    if (last - first >= 4) {
        a = DirectionOf(first + 2, count);  // well inside the range
        return true;
    }
    for (double k = first; k <= last; ++k)
        if (InRange(DirectionOf(k, count), lowest, highest)) {
            a = DirectionOf(k, count);
            return true;
        }
    return false;
}

// Why a definition cannot run, or empty when it can: the patterns divide by
// P4 (modes 1 and 4) and P2 (mode 3), a burst must have a direction in its
// range, and the emission steps of a frame are bounded.
std::string Unrunnable(EmitterRecord& r) {
    const bool stepped = r.Mode == 1 || r.Mode == 3 || r.Mode == 4;
    if (stepped && P(r, 6) > kMostStepsPerFrame) return "more emission steps a frame than the game runs";
    if ((r.Mode == 1 || r.Mode == 4) && P(r, 4) == 0) return "P4 is 0";
    if (r.Mode != 3) return {};
    if (P(r, 2) == 0) return "P2 is 0";
    if (!(std::fabs(P(r, 4)) < 2147483647.0 && std::fabs(P(r, 5)) < 2147483647.0))
        return "a direction beyond 32 bits";
    double a = 0;
    if (!AnyDirection(P(r, 4), P(r, 5)) && !FindBurstDirection(P(r, 2), P(r, 4), P(r, 5), a))
        return "no direction within its range";
    return {};
}

// Reads the definition into emitter e; false, with the reason, when the file
// cannot be read or run.
bool ReadDefinition(int16_t e, const std::string& file, double x, double y, std::string& why) {
    EmitterRecord& r = EmitterTable[e];
    DX3DM::EffectDef& k = EmitterKeyframes[e];
    seqfile::Reader in;
    if (!in.Open(gamefs::Resolve(file), gamefs::limits::kParticleDef)) {
        why = "missing";
        return false;
    }
    std::string ignored, picture;
    if (!in.ReadValues(r.Mode, r.Duration, r.Blend)) {
        why = in.Error();
        return false;
    }
    for (int i = 1; i <= 9; ++i)
        if (!in.Read(P(r, i))) {
            why = in.Error();
            return false;
        }
    if (!in.Read(ignored)) {
        why = in.Error();
        return false;
    }
    r.OriginX = x;
    r.OriginY = y;
    for (int i = 4; i <= 9; ++i)
        if (P(r, i) == kUnset) P(r, i) = 0;
    if (ParticleMirror == 2 && r.Mode == 3) {
        const double lowest = P(r, 4);
        P(r, 4) = 360 - P(r, 5);
        P(r, 5) = 360 - lowest;
    }
    why = Unrunnable(r);
    if (!why.empty()) return false;

    std::fill(k.Duration.begin() + 1, k.Duration.end(), int16_t{-1});
    if (!in.Read(picture)) {
        why = in.Error();
        return false;
    }
    // A name that is no plain file name, or a picture that cannot be
    // loaded, is named by the picture cache.
    const int slot = DX3DM::UseEffectPicture(DX3DM::DecryptedPictureName(picture, DX3DM::TgaEnding::Kept), DX3DM::PictureAge::Keep);
    if (slot == 0) return false;
    k.TextureSlot = static_cast<int16_t>(slot);

    int rows = 0;
    std::string token;
    while (!in.Eof()) {
        if (!in.Read(token)) break;
        if (token != "EY") continue;
        if (++rows > DX3DM::kEffectRows) {
            why = "more than 100 rows";
            return false;
        }
        if (!DX3DM::ReadEffectRow(in, k, rows)) {
            why = in.Failed() ? in.Error() : "a colour does not fit 32 bits";
            return false;
        }
    }
    if (in.Failed()) {
        why = in.Error();
        return false;
    }
    // The step in which a particle runs out draws it invisibly.
    if (rows < DX3DM::kEffectRows) {
        k.Colour[rows + 1] = 0;
        k.ScaleX[rows + 1] = 0;
        k.ScaleY[rows + 1] = 0;
    }
    return true;
}

// A screen position that a 16-bit drawing position can take.
bool OnScreenRange(double v) { return v > -32768.5 && v < 32767.5; }

// The direction draws of a burst: drawn again until one lies in the range,
// letting window messages run every so many draws. (Running them between
// every two draws made a narrow range over many directions cost seconds a
// burst: a definition could freeze the game.)
double DrawBurstDirection(EmitterRecord& r) {
    const double count = P(r, 2), lowest = P(r, 4), highest = P(r, 5);
    const bool any = AnyDirection(lowest, highest);
    for (int draws = 1;; ++draws) {
        const double a = DirectionOf(vb::Int(vb::Rnd() * count), count);
        if (any || InRange(a, lowest, highest)) return a;
        if (draws >= kMostDirectionDraws) {
            double first = 0;
            FindBurstDirection(count, lowest, highest, first);
            return first;
        }
        if (draws % kDrawsBetweenEvents == 0) sys::DoEvents();
    }
}

// The phase of the figure and the ellipse: a half turn in P4 steps, back to
// 0 at a full turn.
void AdvancePhase(EmitterRecord& r) {
    r.Phase += kHalfTurn / P(r, 4);
    if (r.Phase >= kFullTurn) r.Phase = 0;
}

}  // namespace

void SetStartRecorder(std::vector<StartedEffect>* recorder) { g_recorder = recorder; }

void StartEffect(std::string_view key, double x, double y) {
    if (g_recorder) g_recorder->push_back({std::string(key), x, y, ParticleMirror});
    const int n = Simple() ? kSimpleEmitters : kRunEmitters;
    int16_t e = 0;
    for (int16_t i = 1; i <= n; ++i) {
        ReleaseIdleEmitter(i);
        if (EmitterTable[i].State == 0) {
            e = i;
            break;
        }
    }
    EmitterRecord& r = EmitterTable[e];
    r.Age = 0;
    const std::string file = "\\stk\\ef\\" + std::string(key) + ".vrp";
    if (!gamefs::IsPlainName(key)) {
        ReportOnce(file, "no plain file name");
        r.State = 0;
        return;
    }
    r.State = 2;
    for (int i = 0; i <= kLiveParticles; ++i) {
        ParticleRecord& p = r.Particles[i];
        p.RowTimer = 0;
        p.VX = 0;
        p.VY = 0;
    }
    std::string why;
    if (!ReadDefinition(e, file, x, y, why)) {
        // A file that cannot be read or run starts nothing; the emitter
        // would otherwise replay its previous effect at its old point.
        if (!why.empty()) ReportOnce(file, why);
        r.State = 0;
    }
}

void UpdateParticles() {
    for (int16_t e = 1; e <= kRunEmitters; ++e) {
        const EmitterRecord& r = EmitterTable[e];
        DX3DM::SetRenderState(DX3DM::D3DRS_DESTBLEND, r.Blend < 0 ? DX3DM::D3DBLEND_INVSRCALPHA : DX3DM::D3DBLEND_ONE);
        DX3DM::SetRenderState(DX3DM::D3DRS_ALPHABLENDENABLE, 1);
        if (r.State >= 1) RunEmitter(e);
    }
    DX3DM::EndAdditive();
}

void ClearForRoomEntry(int16_t particleCount) {
    const int last = std::clamp<int>(particleCount, 0, kParticles);
    for (int e = 1; e <= kRunEmitters; ++e) {
        EmitterRecord& r = EmitterTable[e];
        for (int i = 1; i <= last; ++i) r.Particles[i].Alive = 0;
        r.State = 0;
    }
}

void RunEmitter(int16_t e) {
    if (!Valid(e)) return;
    switch (EmitterTable[e].Mode) {
        case 1: RunEmitterMode1(e); break;
        case 2: RunEmitterMode2(e); break;
        case 3: RunEmitterMode3(e); break;
        case 4: RunEmitterMode4(e); break;
        default: break;
    }
    if (EmitterTable[e].State == 2) EmitterTable[e].State = 1;
}

int16_t AllocateParticle(int16_t e) {
    if (!Valid(e)) return 0;
    EmitterRecord& r = EmitterTable[e];
    for (int16_t i = 1; i <= kLiveParticles; ++i) {
        ParticleRecord& p = r.Particles[i];
        if (p.Alive != 0) continue;
        p.Alive = 1;
        p.RowTimer = 0;
        p.Row = 1;
        p.X = r.EmitX;
        p.Y = r.EmitY;
        return i;
    }
    return 0;
}

void RunEmitterMode1(int16_t e) {
    EmitterRecord& r = EmitterTable[e];
    ++r.Age;
    for (int step = 1; step <= P(r, 6); ++step) {
        if (r.Age < r.Duration) {
            AdvancePhase(r);
            r.EmitX = r.OriginX + std::sin(P(r, 1) * r.Phase) * P(r, 3);
            r.EmitY = r.OriginY + std::sin(P(r, 2) * r.Phase) * P(r, 3);
            ParticleRecord& p = r.Particles[AllocateParticle(e)];
            p.VX = vb::Rnd() * P(r, 5) - P(r, 5) / 2;
            p.VY = vb::Rnd() * P(r, 5) - P(r, 5) / 2;
            p.Angle = 0;
        }
        DrawEmitterParticles(e);
    }
    for (int i = 0; i <= 250; ++i) r.Particles[i].VY += P(r, 7);
}

void RunEmitterMode2(int16_t e) {
    EmitterRecord& r = EmitterTable[e];
    ++r.Age;
    // Both sides of the test are worked out: the chance draws a number in
    // every frame.
    const bool young = r.Age < r.Duration;
    const bool chance = vb::Int(vb::Rnd() * P(r, 1)) == 0;
    if (young && chance) {
        r.EmitX = r.OriginX + std::fabs(P(r, 2)) + vb::Int(vb::Rnd() * P(r, 2) * 2);
        r.EmitY = r.OriginY;
        ParticleRecord& p = r.Particles[AllocateParticle(e)];
        p.VX = vb::Rnd() * P(r, 4) * 2 - P(r, 4);
        p.VY = vb::Rnd() * P(r, 5) + P(r, 5) * 0.5;
        p.Angle = 0;
    }
    for (int i = 0; i <= 250; ++i) {
        ParticleRecord& p = r.Particles[i];
        if (P(r, 3) != 0) p.VX = vb::Rnd() * P(r, 3) * 2 - P(r, 3);
        p.VY += P(r, 7);
    }
    DrawEmitterParticles(e);
}

void RunEmitterMode3(int16_t e) {
    EmitterRecord& r = EmitterTable[e];
    ++r.Age;
    for (int step = 1; step <= P(r, 6); ++step) {
        const bool young = r.Age < r.Duration;
        const bool chance = vb::Int(vb::Rnd() * P(r, 1)) == 0;
        if (!(young && chance)) continue;
        r.EmitX = r.OriginX;
        r.EmitY = r.OriginY;
        ParticleRecord& p = r.Particles[AllocateParticle(e)];
        const double a = DrawBurstDirection(r);
        r.Phase = P(r, 8) / kPi * 180;
        p.VX = std::cos((a - 90) * kRadian) * P(r, 3);
        p.VY = std::sin((a - 90) * kRadian) * P(r, 3);
        p.Direction = a;
        p.Angle = kPi * (360 - a) / 180;
    }
    for (int i = 0; i <= kLiveParticles; ++i) {
        ParticleRecord& p = r.Particles[i];
        p.Direction -= r.Phase;
        p.VX = std::cos((p.Direction - 90) * kRadian) * P(r, 3);
        p.VY = std::sin((p.Direction - 90) * kRadian) * P(r, 3);
    }
    DrawEmitterParticles(e);
}

void RunEmitterMode4(int16_t e) {
    EmitterRecord& r = EmitterTable[e];
    ++r.Age;
    for (int step = 1; step <= P(r, 6); ++step) {
        if (!(r.Age < r.Duration)) continue;
        AdvancePhase(r);
        const double dx = std::cos(r.Phase) * P(r, 1);
        const double dy = std::sin(r.Phase) * P(r, 2);
        if (r.Blend == 0) {
            r.EmitX = r.OriginX + dx;
            r.EmitY = r.OriginY + dy;
        } else if (r.Blend == 1) {
            const int s = std::clamp<int>(r.AttachSlot, 0, ActorSlots::kSlotCount - 1);
            r.EmitX = ActorSlots::ActorX[s] + dx + r.OriginX;
            r.EmitY = ActorSlots::ActorY[s] + dy + r.OriginY;
        }
        ParticleRecord& p = r.Particles[AllocateParticle(e)];
        p.VX = vb::Rnd() * P(r, 5) - P(r, 5) / 2;
        p.VY = vb::Rnd() * P(r, 5) - P(r, 5) / 2;
        p.Angle = 0;
    }
    P(r, 1) += P(r, 3);
    P(r, 2) += P(r, 3);
    for (ParticleRecord& p : r.Particles) p.VY += P(r, 7);
    DrawEmitterParticles(e);
}

void DrawEmitterParticles(int16_t e) {
    if (!Valid(e)) return;
    EmitterRecord& r = EmitterTable[e];
    const DX3DM::EffectDef& k = EmitterKeyframes[e];
    const int count = LiveCount();
    // The particles' drawings, made together after the steps (nothing else
    // draws in between, so the order on screen is the same); kept, so that
    // the room is not made again at every call.
    static std::array<gfx::SpriteDrawing, kLiveParticles> drawings;
    size_t drawn = 0;
    for (int i = 1; i <= count; ++i) {
        ParticleRecord& p = r.Particles[i];
        if (p.Alive == 0) continue;
        if (p.Row < 1 || p.Row > DX3DM::kEffectRows) p.Row = 1;
        bool shown = true;
        ++p.RowTimer;
        if (k.Duration[p.Row] >= 1 && p.RowTimer >= k.Duration[p.Row]) {
            p.RowTimer = 0;
            if (p.Row == DX3DM::kEffectRows) {
                // Every row had its steps: the particle ends at the last one.
                shown = false;
                p.Alive = 0;
                ReleaseIdleEmitter(e);
            } else {
                ++p.Row;
            }
        }
        if (shown && k.Duration[p.Row] < 1) {
            p.Alive = 0;
            ReleaseIdleEmitter(e);
        }
        p.Angle += P(r, 9);
        p.X += p.VX;
        p.Y += p.VY;
        if (!shown) continue;
        const int row = p.Row;
        const double x = p.X + k.OffsetX[row] - modBackHyoziH::CameraX;
        const double y = p.Y + k.OffsetY[row] - modBackHyoziH::CameraY;
        // A particle flung beyond any screen position is not drawn.
        if (!OnScreenRange(x) || !OnScreenRange(y)) continue;
        // DrawTextureEx's arguments, whole numbers already
        drawings[drawn++] = {{k.SrcX[row], k.SrcY[row], k.SrcX[row] + k.Width[row], k.SrcY[row] + k.Height[row]},
                             k.ScaleX[row],
                             k.ScaleY[row],
                             static_cast<float>(std::abs(k.OffsetX[row])),
                             static_cast<float>(std::abs(k.OffsetY[row])),
                             static_cast<float>(p.Angle),
                             static_cast<float>(vb::CInt(x)),
                             static_cast<float>(vb::CInt(y)),
                             k.Colour[row]};
    }
    DX3DM::DrawTextureRun(k.TextureSlot, drawings.data(), drawn);
}

void ReleaseIdleEmitter(int16_t e) {
    if (!Valid(e)) return;
    EmitterRecord& r = EmitterTable[e];
    if (r.State != 1) return;
    const int count = LiveCount();
    for (int i = 1; i <= count; ++i)
        if (r.Particles[i].Alive != 0) return;
    r.State = 0;
}

void ResetParticles() {
    for (EmitterRecord& r : EmitterTable) r = EmitterRecord{};
    for (DX3DM::EffectDef& k : EmitterKeyframes) k = DX3DM::EffectDef{};
    ParticleMirror = 0;
    g_reported.clear();
}

}  // namespace Particle

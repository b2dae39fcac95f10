// What the field showed and sounded: sprite effects spawned on an actor,
// particle effects started, sound effects played; and the small effect and
// sound files a test needs for them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/ActorSlots.h"
#include "combat/FILELOAD_Effect.h"
#include "platform/DX3DM.h"
#include "platform/Particle.h"
#include "support/Headless.h"
#include "support/RecordingMixer.h"

namespace testsupport {

// "\stk\ef\<name>.vrf" of one long row over the picture "fx.vnn", which is
// written too.
inline void WriteSpriteEffect(const ScratchFolder& folder, const std::string& name) {
    WriteSolidPng(folder.Path() / "templ" / "ef" / "fx.vnn", 8, 8, 0xFFFFFFFFu);
    folder.Write("stk/ef/" + name + ".vrf", "\"fx.vnn\"\r\nt,0,0,8,8,0,0,1,1,FFFFFFFF,50\r\n");
}

// A sound file "\def\<name>.vrw" (the recording mixer loads what exists).
inline void WriteSound(const ScratchFolder& folder, const std::string& name) {
    folder.Write("def/" + name + ".vrw", "RIFF");
}

// The running sprite effects of an actor, from instance 10 down, as
// "name x,y".
inline std::vector<std::string> SpawnedEffects(int slot) {
    std::vector<std::string> out;
    for (int n = ActorSlots::kEffectInstances - 1; n >= 1; --n) {
        const ActorSlots::EffectInstance& e = ActorSlots::EffectInstanceTable[slot][n];
        if (e.Mode == 0) continue;
        out.push_back(FILELOAD::EffectDefTable[e.Def].Name + " " + std::to_string(e.X) + "," + std::to_string(e.Y));
    }
    return out;
}

// Records the particle effects started and the sounds played while it
// lives. Sound names are their game paths ("def/mizu.vrw").
class EffectLog {
public:
    EffectLog() {
        DX3DM::ReleaseSound();
        Particle::SetStartRecorder(&started_);
    }
    ~EffectLog() { Particle::SetStartRecorder(nullptr); }
    EffectLog(const EffectLog&) = delete;
    EffectLog& operator=(const EffectLog&) = delete;

    // The particle effects started since the last call, as "key x,y".
    std::vector<std::string> Particles() {
        std::vector<std::string> out;
        for (const auto& s : started_)
            out.push_back(s.key + " " + std::to_string(static_cast<int>(s.x)) + "," +
                          std::to_string(static_cast<int>(s.y)));
        started_.clear();
        return out;
    }
    // The sounds played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const std::string& c : mixer_.Take()) {
            const size_t arrow = c.find(" -> ");
            if (c.rfind("load ", 0) == 0) names_[c.substr(arrow + 4)] = c.substr(5, arrow - 5);
            if (c.rfind("play ", 0) == 0) played.push_back(names_[c.substr(5)]);
        }
        return played;
    }

private:
    RecordingMixer mixer_;
    std::vector<Particle::StartedEffect> started_;
    std::map<std::string, std::string> names_;  // sound handle -> file
};

}  // namespace testsupport

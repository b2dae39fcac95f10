// The lines the rest house's story scenes write beside messages and motions
// (music, sounds, pictures, shakes, actors placed and turned, fades, the
// chapter), and the supplies they hand out as they are queued. Shared by the
// scenes of the story's parts; the scene shape itself is dataMAP1.h's.
#pragma once

#include <cstdint>
#include <span>

#include "scenario/home/dataMAP1.h"

namespace dataMAP1::story {

// The side of a message's face.
inline constexpr int16_t L = kFaceLeft, R = kFaceRight;

// Actor slots on the rest house's stage.
inline constexpr int16_t kLeaderSlot = 1, kCompanionSlot = 4, kPamSlot = 5;

// The shared scene lines of the map frame.
using MapFrame::Music;
using MapFrame::MusicDown;
using MapFrame::Sound;
using MapFrame::Picture;
using MapFrame::PicturesOff;
using MapFrame::Shake;
using MapFrame::Motion;
using MapFrame::ForcedMotion;
using MapFrame::LeaderFaces;
using MapFrame::Faces;
using MapFrame::MoveTo;
using MapFrame::Leaves;
using MapFrame::FadeIn;
using MapFrame::FadeOut;
using MapFrame::Chapter;
using MapFrame::TimeOfDay;
using MapFrame::EnterAgain;
using MapFrame::CloseWindowP1;
constexpr SceneLine PlaceLiv() { return {207}; }
// Items handed over as a scene is queued: a count added to the bag's
// (held at 32,767), or set outright.
struct Supply {
    int16_t cls, number;
    int16_t count;
    bool outright;
};
inline constexpr bool kAdded = false, kSetOutright = true;
void GiveSupplies(std::span<const Supply> supplies);
// A bag count raised by some pieces, held at 32,767 instead of overflowing.
void AddOwned(int16_t& owned, int16_t pieces);

}  // namespace dataMAP1::story

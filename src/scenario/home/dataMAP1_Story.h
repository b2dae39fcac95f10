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

// The frame's music, sound, fade, move and chapter lines.
using MapFrame::Chapter;
using MapFrame::FadeOut;
using MapFrame::MoveTo;
using MapFrame::Music;
using MapFrame::MusicDown;
using MapFrame::Sound;

// An event picture into picture slot 1, fading in; all of them off.
constexpr SceneLine Picture(const char* name) { return {38, 0, name}; }
constexpr SceneLine PicturesOff() { return {203}; }
// The screen shakes for some frames (10 also plays the surprise sound).
constexpr SceneLine Shake(int16_t frames) { return {200, frames}; }
// A motion of the actor in a slot (kind 7: slots 0 and 1 are the leader), and
// one played whatever the actor is doing (kind 205).
constexpr SceneLine Motion(int16_t slot, const char* name) { return {7, slot, name}; }
constexpr SceneLine ForcedMotion(int16_t slot, const char* name) { return {205, slot, name}; }
// Facing values of kinds 9 and 43: 0 and 1, each in the sense of the slot
// it turns.
// The leader turns; an actor of a slot turns; an actor leaves.
constexpr SceneLine LeaderFaces(int16_t facing) { return {9, facing}; }
constexpr SceneLine Faces(int16_t slot, int16_t facing) { return {43, slot, "", facing}; }
constexpr SceneLine Leaves(int16_t slot) { return {220, slot}; }
constexpr SceneLine PlaceLiv() { return {207}; }
constexpr SceneLine FadeIn() { return {12}; }
constexpr SceneLine TimeOfDay(int16_t time) { return {227, time}; }
// The room entered again, fading in.
constexpr SceneLine EnterAgain() { return {202}; }
// A window closed by a command that also carries Param 1.
constexpr SceneLine CloseWindowP1(int16_t window) { return {static_cast<int16_t>(-window), 1}; }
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

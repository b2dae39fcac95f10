// What the fuzz targets share: a scratch game folder for the whole run, the
// input written into it as a file, and the check that ends the run when a
// property of a reader does not hold (libFuzzer then keeps the input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzsupport {

// The game folder of the run: made on first use, with the folders the game
// makes at start-up, and removed at exit.
const std::filesystem::path& GameFolder();

// Writes the input to a file under the game folder (a relative path).
std::filesystem::path WriteInput(const std::string& relative, std::string_view data);

std::string_view AsText(const uint8_t* data, size_t size);

// Headless runs: SDL's dummy video and sound drivers, messages on stderr.
void UseHeadlessDrivers();
// Opens the drawing device once (the software renderer, no fonts).
void OpenDrawingDevice();
// Writes once the effect picture the effect and particle seeds name
// ("fz.png", read as the decrypted "\templ\ef\fz.vnn"), so that a
// definition gets as far as running.
void WriteEffectPicture();

// Inputs whose checksums are made right, so that a mutated file gets past
// the decoder's checksum test to what it decodes: the CRC of every whole PNG
// chunk, and of every whole Ogg page.
std::string WithPngChecksums(std::string_view data);
std::string WithOggChecksums(std::string_view data);

[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzzsupport

#define FUZZ_CHECK(condition, what)                                                      \
    do {                                                                                 \
        if (!(condition)) ::fuzzsupport::Fail(std::string("check failed: ") + #condition \
                                              + ": " + std::string(what));               \
    } while (0)

// Running the game and its tools from tests.
#pragma once

#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct CommandResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs a shell command line, waiting for it to end.
CommandResult RunCommand(const std::string& command);

// Quotes a word for the shell.
std::string Quote(const std::string& word);

// The game's executable and the folder of the tools, as built.
std::string GameBinary();
std::string Tool(const std::string& name);

// Writes the placeholder game folder into dir (make_fixture).
bool MakeFixture(const std::filesystem::path& dir);
// Readies the placeholder folder (the game folder) for passes of the main
// loop as the start-up does: the pictures decrypted, the common textures,
// render targets and page textures loaded.
void LoadFixturePictures();
// Lets go of every texture slot, render target and page texture again.
void ReleaseFixturePictures();

// Reads a PNG into ARGB pixels; false when it is not a picture.
bool ReadPng(const std::filesystem::path& file, int& width, int& height, std::vector<uint32_t>& argb);

}  // namespace testsupport

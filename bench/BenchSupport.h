// Shared by the benchmarks.
#pragma once

namespace benchsupport {

// Opens the headless drawing device and the fonts once; true when ready.
bool OpenBenchDevice();

}  // namespace benchsupport

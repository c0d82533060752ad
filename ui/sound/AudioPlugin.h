// Finding and loading the audio output plug-in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CueOutput.h"

namespace fizzlebead {

inline constexpr char AudioPluginFile[] = "libfizzlebead_audio.so";

// Where the plug-in may be, in the order tried: the installed program's
// plug-in folder (`installedFolder`, relative to `programFolder`, the folder
// of the running program), the folder "plugins" beside the program (the
// program in the build tree), then each folder of the program's own library
// search path (the build tree's tests and benchmarks carry the plug-in's
// folder in theirs).
std::vector<std::string> AudioPluginCandidates(const std::string& programFolder,
                                               const std::string& installedFolder,
                                               const std::vector<std::string>& searchPath);

// Loads the plug-in and makes its output; nothing when no candidate loads.
// A loaded plug-in stays until the program ends.
std::unique_ptr<CueOutput> LoadAudioOutput();

} // namespace fizzlebead

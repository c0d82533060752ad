#include "AudioPlugin.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <link.h>

namespace fizzlebead {

namespace {

// The folders the dynamic linker searches for the program's own libraries,
// its run path first.
std::vector<std::string> ProgramSearchPath() {
    std::vector<std::string> folders;
    void* program = dlopen(nullptr, RTLD_LAZY);
    if (!program)
        return folders;
    Dl_serinfo size{};
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        std::vector<char> buffer(size.dls_size);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;
        if (dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(program);
    return folders;
}

} // namespace

std::vector<std::string> AudioPluginCandidates(const std::string& programFolder,
                                               const std::string& installedFolder,
                                               const std::vector<std::string>& searchPath) {
    std::vector<std::string> candidates;
    if (programFolder.starts_with('/')) {
        for (const std::string& folder : {installedFolder, std::string("plugins")})
            candidates.push_back(programFolder + "/" + folder + "/" + AudioPluginFile);
    }
    // Only full paths: a relative one would load code from the folder the
    // game was started in.
    for (const std::string& folder : searchPath) {
        if (folder.starts_with('/'))
            candidates.push_back(folder + "/" + AudioPluginFile);
    }
    return candidates;
}

std::unique_ptr<CueOutput> LoadAudioOutput() {
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    for (const std::string& path : AudioPluginCandidates(
             programFolder, FIZZLEBEAD_AUDIO_PLUGIN_FOLDER, ProgramSearchPath())) {
        // Always a full path, so that nothing but these folders is searched.
        void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!plugin)
            continue;
        auto create = reinterpret_cast<CreateCueOutputFunction>(dlsym(plugin, CreateCueOutputName));
        if (create)
            return std::unique_ptr<CueOutput>(create());
        dlclose(plugin);
    }
    return nullptr;
}

} // namespace fizzlebead

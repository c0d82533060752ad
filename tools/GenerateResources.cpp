// fizzlebead_resgen [FOLDER]: draws the pictures and icons and synthesises
// the sounds into FOLDER/pictures, FOLDER/shapes (the pictures with a symbol
// on every ball), FOLDER/icons and FOLDER/sounds (by default
// the source tree's resources folder). The same program always writes the
// same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BmpFile.h"
#include "BoardPictures.h"
#include "Cues.h"
#include "MenuIcons.h"
#include "PngFile.h"
#include "ProgramIcon.h"
#include "UndoButton.h"
#include "WaveFile.h"

namespace fs = std::filesystem;

namespace {

// The stream keeps its error state from opening through writing to closing, so the single test at
// the end covers every step. An existing file is replaced whole, so a shorter result leaves no old
// bytes behind.
bool WriteFile(const fs::path& path, const resgen::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing by hand flushes the buffer before the test; a disk that fills up at that point would
    // go unreported if the destructor closed the file.
    out.close();
    if (!out) {
        std::fprintf(stderr, "fizzlebead_resgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// Missing parent folders are made too, and a folder that already exists is not an error, so the
// program can be run again over its own output.
bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "fizzlebead_resgen: cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: fizzlebead_resgen [FOLDER]\n");
        return 2;
    }
    const fs::path root = argc == 2 ? fs::path(argv[1]) : fs::path(FIZZLEBEAD_RESOURCE_DIR);
    const fs::path pictures = root / "pictures";
    const fs::path shapes = root / "shapes";
    const fs::path icons = root / "icons";
    const fs::path sounds = root / "sounds";
    if (!MakeFolder(pictures) || !MakeFolder(shapes) || !MakeFolder(icons) || !MakeFolder(sounds)) {
        return 1;
    }

    // The &= operator runs its right side even when ok is already false, so one file that cannot
    // be written does not keep the others from being tried, and each failure gets its own message.
    bool ok = true;
    for (const resgen::NamedPicture& p : resgen::BoardPictures()) {
        ok &= WriteFile(pictures / (p.name + ".bmp"), resgen::EncodeBmp(p.picture));
    }
    for (const resgen::NamedPicture& p : resgen::ShapedBoardPictures()) {
        ok &= WriteFile(shapes / (p.name + ".bmp"), resgen::EncodeBmp(p.picture));
    }
    for (const resgen::NamedPicture& p : resgen::MenuIcons()) {
        ok &= WriteFile(icons / (p.name + ".png"), resgen::EncodePng(p.picture));
    }
    for (int size : {16, 32, 48, 128, 256}) {
        ok &= WriteFile(icons / ("fizzlebead-" + std::to_string(size) + ".png"),
                        resgen::EncodePng(resgen::ProgramIcon(size)));
    }
    const std::string svg = resgen::ProgramIconSvg();
    ok &= WriteFile(icons / "fizzlebead.svg", resgen::Bytes(svg.begin(), svg.end()));
    ok &= WriteFile(icons / "UNDOBUTTON.bmp", resgen::EncodeBmp(resgen::UndoButtonPicture()));
    for (const resgen::Recording& r : resgen::Cues()) {
        ok &= WriteFile(sounds / (r.name + ".wav"),
                        resgen::EncodeWave(r.sampleRate, r.bitsPerSample, r.samples));
    }
    // The exit status is 0 when everything was written, 1 when a folder or file failed and 2 for
    // too many arguments.
    return ok ? 0 : 1;
}

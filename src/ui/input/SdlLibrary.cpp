#include "ui/input/SdlLibrary.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

#include <filesystem>

namespace brusvel {

namespace {

constexpr char ModuleFile[] = "brusvel_sdl.so";
constexpr char EntryPoint[] = "BrusvelSdlLibrary";

const TSdlLibrary* Load()
{
    // Never a guess such as the current folder, where anybody's file of that name would run inside the game.
    const QString programDir = QCoreApplication::applicationDirPath();
    if (programDir.isEmpty())
        return nullptr;
    const std::filesystem::path programFolder = QFile::encodeName(programDir).toStdString();
    // The private folder is found from the program's own folder, so an unpacked tree finds its own module too.
    for (const std::filesystem::path& folder : {programFolder, programFolder / BRUSVEL_SDL_MODULE_FOLDER}) {
        // Kept loaded for the life of the process: SDL's threads and handlers may outlive the controllers. An SDL
        // older than the module was built for leaves a symbol unresolved, and the module does not load.
        void* module = ::dlopen((folder / ModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            continue;
        const auto entry = reinterpret_cast<decltype(&BrusvelSdlLibrary)>(::dlsym(module, EntryPoint));
        return entry ? entry() : nullptr;
    }
    return nullptr;
}

} // namespace

const TSdlLibrary* LoadSdlLibrary()
{
    static const TSdlLibrary* const sdl = Load();
    return sdl;
}

} // namespace brusvel

#include "cli/PictureModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// The folder of the running executable, whatever the current folder or argv[0] are.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

RenderPngFunction* LoadRenderPng(std::string& error) {
  const std::filesystem::path folder = ExecutableFolder();
  // ROTIX_RENDER_MODULE is the module's path relative to the installed executable.
  for (const std::filesystem::path& candidate :
       {folder / std::filesystem::path(ROTIX_RENDER_MODULE).filename(),
        folder / ROTIX_RENDER_MODULE}) {
    if (!std::filesystem::exists(candidate)) continue;
    // The module stays loaded until the process ends.
    void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      error = ::dlerror();
      return nullptr;
    }
    if (void* symbol = ::dlsym(module, kRenderPngSymbol)) {
      return reinterpret_cast<RenderPngFunction*>(symbol);
    }
    error = candidate.string() + " has no " + kRenderPngSymbol;
    return nullptr;
  }
  error = "cannot find the drawing module " +
          std::filesystem::path(ROTIX_RENDER_MODULE).filename().string() + " in " +
          folder.string() + " or " + (folder / ROTIX_RENDER_MODULE).parent_path().string();
  return nullptr;
}

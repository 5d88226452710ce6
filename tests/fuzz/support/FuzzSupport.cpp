/*
 * Gives fuzz targets one temporary folder per process, writes and reads whole files as raw bytes,
 * and aborts when a checked condition is false.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fuzz {

const std::string& ScratchDir()
{
    // Kept for the whole run: the folder is removed at exit, after the
    // static objects are gone.
    static const std::string* const dir = [] {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::string pattern = std::string(runtime && *runtime ? runtime : "/tmp") + "/fuzz-XXXXXX";
        // mkdtemp replaces the six X's in place, so pattern then holds the real folder's path.
        if (!mkdtemp(pattern.data())) {
            std::perror("fuzz scratch folder");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDir(), ignored);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

CString WriteScratchFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = ScratchDir() + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is returned; trunc drops a longer earlier input.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  std::streamsize(size));
    return CString(path.c_str());
}

std::string ReadFileBytes(const CString& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    // A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Expect(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "promise broken: %s\n", promise);
    // abort skips the atexit handler, so the scratch folder stays on disk.
    std::abort();
}

}  // namespace fuzz

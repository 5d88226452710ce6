#pragma once
// Helpers of the core tests: a scratch directory and exception causes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// The m_cause of the exception of that type the action throws, or -1.
template <typename Exception> int CauseOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.m_cause;
    }
    return -1;
}

// A fresh private directory for one test, removed with everything in it.
class ScratchDir {
public:
    ScratchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "core-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string Path(const std::string& name) const { return m_path + "/" + name; }
    const std::string& Root() const { return m_path; }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Names of the entries of the directory, for spotting left-over files.
    size_t EntryCount() const
    {
        return size_t(std::distance(std::filesystem::directory_iterator(m_path),
                                    std::filesystem::directory_iterator()));
    }

private:
    std::string m_path;
};

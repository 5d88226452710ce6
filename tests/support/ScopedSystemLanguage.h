#pragma once
// The user's language for the length of a test: LANG set to a locale, with
// LC_ALL and LC_MESSAGES out of its way, and all three as they were after.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScopedSystemLanguage {
public:
    explicit ScopedSystemLanguage(const char* locale)
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
    }
    ~ScopedSystemLanguage()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    ScopedSystemLanguage(const ScopedSystemLanguage&) = delete;
    ScopedSystemLanguage& operator=(const ScopedSystemLanguage&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

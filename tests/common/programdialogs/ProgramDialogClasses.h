#pragma once
// The dialog classes a program's headers declare, each with the template id
// it declares as its own (its IDD), listed by a file generated from the
// program's headers at build time: a new dialog class is listed as soon as
// its header is written.
#include "ui/CDialog.h"

#include <string>
#include <type_traits>
#include <vector>

struct DialogClass {
    std::string m_strName;
    UINT m_nTemplate;        // 0: none of its own (its opener or a class derived from it gives one)
    std::string m_strBases;  // its base classes as its header writes them
};

template <class T, class = void>
struct OwnTemplate {
    static constexpr UINT value = 0;
};

template <class T>
struct OwnTemplate<T, std::void_t<decltype(T::IDD)>> {
    static constexpr UINT value = UINT(T::IDD);
};

// Lists the class when it is a dialog.
template <class T>
void AddDialogClass(std::vector<DialogClass>& classes, const char* name, const char* bases)
{
    if constexpr (std::is_base_of_v<CDialog, T>)
        classes.push_back({name, OwnTemplate<T>::value, bases});
}

std::vector<DialogClass> BlockStudioDialogClasses();
std::vector<DialogClass> RungStudioDialogClasses();

/*
 * Looks up the prompt's text in the current resource library and passes id, text and type to one
 * process-wide handler, which can be swapped atomically at run time.
 */
#include "core/AfxMessageBox.h"

#include "core/CResourceLibrary.h"

#include <atomic>
#include <cstdio>

namespace {

constexpr int kIdOk = 1;

int ShowOnStandardError(UINT nIDPrompt, const CString& text, UINT)
{
    if (text.IsEmpty())
        std::fprintf(stderr, "message %u\n", nIDPrompt);
    else
        std::fprintf(stderr, "%s\n", static_cast<const char*>(text));
    return kIdOk;
}

std::atomic<AfxMessageBoxHandler> g_handler{ShowOnStandardError};

CString PromptText(UINT nIDPrompt)
{
    CString text;
    if (const CResourceLibrary* library = CResourceLibrary::GetCurrent())
        library->LoadString(nIDPrompt, text);
    return text;
}

} // namespace

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler)
{
    // A null handler becomes the default here, so the stored pointer is never null and
    // AfxMessageBox can call it unchecked.
    return g_handler.exchange(handler ? handler : ShowOnStandardError);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    return g_handler.load()(nIDPrompt, PromptText(nIDPrompt), nType);
}

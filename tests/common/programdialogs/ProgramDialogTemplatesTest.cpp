// Every dialog BlockStudio and RungStudio can open has its template in the
// program's own resource library: a dialog whose template is missing does
// not open at all, and whatever it was to tell the user goes unsaid. The
// dialog classes come from the programs' headers; a class counts as one the
// program can open when the program itself holds its constructor.
#include "ProgramDialogClasses.h"

#include "core/CResourceLibrary.h"

#include "fbd_hmi_dialog_ids.h"

#include <gtest/gtest.h>

#include <elf.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

std::vector<char> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(in ? size_t(in.tellg()) : 0);
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

template <class T>
T At(const std::vector<char>& bytes, size_t offset)
{
    T value{};
    if (offset + sizeof(T) <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// "_ZN18CPasswordChangeDlgC2EP4CWnd" names a constructor of
// CPasswordChangeDlg: the class's name, or empty for any other symbol.
std::string ConstructedClass(const char* symbol)
{
    if (std::strncmp(symbol, "_ZN", 3) != 0 || !std::isdigit(static_cast<unsigned char>(symbol[3])))
        return {};
    char* after = nullptr;
    const unsigned long length = std::strtoul(symbol + 3, &after, 10);
    if (std::strlen(after) < length + 2)
        return {};
    const char* kind = after + length;
    if (kind[0] != 'C' || (kind[1] != '1' && kind[1] != '2'))
        return {};
    return std::string(after, length);
}

// The classes whose constructors the program's executable defines.
std::set<std::string> ClassesConstructedIn(const std::string& program)
{
    const std::vector<char> bytes = ReadWhole(program);
    std::set<std::string> classes;
    const auto header = At<Elf64_Ehdr>(bytes, 0);
    if (bytes.size() < sizeof header || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return classes;
    for (size_t s = 0; s < header.e_shnum; ++s) {
        const auto table = At<Elf64_Shdr>(bytes, header.e_shoff + s * header.e_shentsize);
        if (table.sh_type != SHT_SYMTAB)
            continue;
        const auto names = At<Elf64_Shdr>(bytes, header.e_shoff + table.sh_link * header.e_shentsize);
        for (size_t at = table.sh_offset; at + sizeof(Elf64_Sym) <= table.sh_offset + table.sh_size;
             at += sizeof(Elf64_Sym)) {
            const auto symbol = At<Elf64_Sym>(bytes, at);
            if (symbol.st_shndx == SHN_UNDEF || names.sh_offset + symbol.st_name >= bytes.size())
                continue;
            const std::string name = ConstructedClass(bytes.data() + names.sh_offset + symbol.st_name);
            if (!name.empty())
                classes.insert(name);
        }
    }
    return classes;
}

struct ProgramCase {
    const char* program;
    const char* library;
    std::vector<DialogClass> (*dialogClasses)();
    // Dialogs without a template id of their own that the program opens
    // from a template its opener names.
    std::map<std::string, UINT> openerTemplates;
    // Dialogs the program opens only through the class named, derived
    // from it, which gives a template of its own in place of the base's.
    std::map<std::string, std::string> openedThrough;
    // Dialogs the program surely opens: the check must find them.
    std::vector<std::string> known;
};

BOOL DerivesFrom(const DialogClass& dialog, const std::string& base)
{
    return std::regex_search(dialog.m_strBases, std::regex("\\b" + base + "\\b"));
}

BOOL HasDerivedDialog(const std::vector<DialogClass>& classes, const std::set<std::string>& constructed,
                      const std::string& base)
{
    for (const DialogClass& dialog : classes) {
        if (constructed.count(dialog.m_strName) && DerivesFrom(dialog, base))
            return TRUE;
    }
    return FALSE;
}

// The derived class `name` is one of the program's and derives from `base`.
BOOL OpensThrough(const std::vector<DialogClass>& classes, const std::set<std::string>& constructed,
                  const std::string& base, const std::string& name)
{
    for (const DialogClass& dialog : classes) {
        if (dialog.m_strName == name)
            return constructed.count(name) && DerivesFrom(dialog, base);
    }
    return FALSE;
}

TEST(ProgramDialogTemplates, EveryDialogAProgramCanOpenHasItsTemplate)
{
    const std::vector<ProgramCase> programs = {
        {"BlockStudio", "FBDsrc", BlockStudioDialogClasses, {{"CLcdTextDlg", IDD_LCD_TEXT}}, {},
         {"CAboutDlg", "CMessageDlg", "CPasswordChangeDlg", "CNewPasswordDlg", "CIPAddressDlg"}},
        {"RungStudio", "RungStudiodll", RungStudioDialogClasses, {}, {{"COptionMaskDlg", "CLadderOptionMaskDlg"}},
         {"CLadderAboutDlg", "CLadderMessageDlg", "CPasswordChangeDlg", "CNewPasswordDlg", "CIPAddressDlg"}},
    };
    for (const ProgramCase& program : programs) {
        SCOPED_TRACE(program.program);
        const std::set<std::string> constructed = ClassesConstructedIn(std::string(SUITE_BIN_DIR) + "/" + program.program);
        CResourceLibrary library;
        ASSERT_TRUE(library.Load((std::string(SUITE_BIN_DIR) + "/" + program.library).c_str()));
        const std::vector<DialogClass> classes = program.dialogClasses();
        std::set<std::string> checked;
        for (const DialogClass& dialog : classes) {
            if (!constructed.count(dialog.m_strName))
                continue;   // the program never makes one
            const auto through = program.openedThrough.find(dialog.m_strName);
            if (through != program.openedThrough.end()) {
                EXPECT_TRUE(OpensThrough(classes, constructed, dialog.m_strName, through->second))
                    << dialog.m_strName << " is not opened through " << through->second;
                continue;
            }
            const auto opener = program.openerTemplates.find(dialog.m_strName);
            const UINT templateId = dialog.m_nTemplate ? dialog.m_nTemplate
                                    : opener != program.openerTemplates.end() ? opener->second : 0;
            if (!templateId) {
                EXPECT_TRUE(HasDerivedDialog(classes, constructed, dialog.m_strName))
                    << dialog.m_strName << " has no template id (IDD) of its own and no dialog derived from it";
                continue;
            }
            checked.insert(dialog.m_strName);
            EXPECT_NE(library.Find(RT_DIALOG, WORD(templateId)), nullptr)
                << dialog.m_strName << " opens template " << templateId << ", which " << program.library << " lacks";
        }
        for (const std::string& name : program.known)
            EXPECT_TRUE(checked.count(name)) << name << " was not found among the dialogs the program opens";
    }
}

} // namespace

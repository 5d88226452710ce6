#pragma once
// The link dialogs on the headless backend with BlockStudio's resource
// library: the editor's link opened on the test relay over a pseudo-terminal
// with short time-outs, a network relay on 127.0.0.1 for the device search,
// prompts that record what the user would see, and a program directory of
// the test's own for the settings file.
#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "relay/CTestNetDevice.h"
#include "relay/CTestRelay.h"

#include "backend/headless/CHeadlessBackend.h"
#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class RecordedPrompts : public CLinkPrompts {
public:
    void ShowMessage(const CString& text) override { m_Shown.push_back(text.str()); }
    BOOL Confirm(const CString&) override { return FALSE; }
    void PostEndMonitoring() override {}
    void PostMessageText(const CString& text) override { m_Posted.push_back(text.str()); }

    std::vector<std::string> m_Shown;
    std::vector<std::string> m_Posted;
};

class LinkDialogTest : public testing::Test {
protected:
    static constexpr int DOCUMENT_STATION = 3;
    static const CTestNetDevice::Bytes kDeviceMac;
    static constexpr const char* kDeviceMacText = "00-1a-2b-3c-4d-5e";

    void SetUp() override;
    void TearDown() override;

    // Opens g_LinkPort on the test relay's pseudo-terminal.
    void OpenLink();
    // The network relay answers the device search from 127.0.0.1.
    void StartNetDevice();
    // Runs `run` while the dialog of the template is shown; `drive` sees it.
    void OnDialog(UINT templateId, std::function<void(CDialog&)> drive)
    {
        m_backend.OnDialog(templateId, std::move(drive));
    }
    // Fires the dialog's timers in turn until it ends (at most `ticks`).
    static void RunTimersUntilEnd(CHeadlessBackend& backend, CDialog& dialog, int ticks);
    std::vector<std::string> MessageBoxTexts() const;

    CHeadlessBackend m_backend;
    CResourceLibrary m_library;
    CTestRelay m_relay;
    CTestNetDevice m_device;
    RecordedPrompts m_prompts;
    std::vector<std::string> m_messages;   // texts of the program's message dialogs
    std::string m_strPtyPath;
    CString m_strDir;    // program directory of the test
};

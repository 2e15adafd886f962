#pragma once

#include "app/ITerminalScreen.h"
#include "loader/IChildView.h"
#include "platform/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CLoader;
class CMainFrame;

// The results view of the main frame: it owns the one load engine and keeps the lines the engine reports.
class CChildView : public IChildView
{
public:
    explicit CChildView(CMainFrame& frame);
    ~CChildView();
    CChildView(const CChildView&) = delete;
    CChildView& operator=(const CChildView&) = delete;

    // Makes the frame's load engine, replacing an earlier one.
    void CreateLoader();
    // Opens an empty results list and runs the engine with the process command line.
    void Start(const CString& commandLine);
    // File, New: empties the list and starts an interactive run.
    void OnFileNew();
    void LogToLoader(const CString& text);

    void CloseMainFrame() override;
    int AddResultLine(const CString& text) override;

    const std::vector<CString>& GetResultLines() const { return resultLines; }

    // The terminal the list shows on while the frame is on screen; null while it is not.
    void SetScreen(ITerminalScreen* screen);
    // Draws the caption, the results list (its newest lines in sight unless scrolled back) and the key
    // line. Nothing without a screen.
    void PaintResults();
    // Scrolls the list back (positive) or forward by that many lines.
    void Scroll(int lines);
    CLoader* GetLoader() const { return loader.get(); }

private:
    CMainFrame& frame;
    std::vector<CString> resultLines;
    std::unique_ptr<CLoader> loader;
    // Lines added since the view was made; emptying the list does not reset it.
    int32_t itemCount = 0;
    ITerminalScreen* terminal = nullptr;
    // Lines scrolled back from the end of the list.
    int scrollBack = 0;
};

#include "app/CChildView.h"

#include "app/CMainFrame.h"
#include "loader/CLoader.h"

#include <algorithm>

CChildView::CChildView(CMainFrame& frame) : frame(frame) {}

CChildView::~CChildView() = default;

void CChildView::CreateLoader()
{
    auto engine =
        std::make_unique<CLoader>(*this, frame.captionText, frame.workFolder, frame.productName, frame.odbcEnvironment);
    // The run's target-connection cache reports its status texts and log lines to the frame.
    engine->SetMainFrameView(frame);
    loader = std::move(engine);
}

void CChildView::Start(const CString& commandLine)
{
    resultLines.clear();
    scrollBack = 0;
    if (loader)
        loader->Run(commandLine);
}

void CChildView::OnFileNew()
{
    resultLines.clear();
    scrollBack = 0;
    PaintResults();
    if (loader)
        loader->Run(CString());
}

void CChildView::LogToLoader(const CString& text)
{
    if (loader)
        loader->LogAtCurrentLevel(text);
}

void CChildView::CloseMainFrame()
{
    frame.RequestClose();
}

int CChildView::AddResultLine(const CString& text)
{
    // The line goes in at the running count, which after File, New lies past the end of the emptied list:
    // there it lands at the end, so new lines fill the list from the top.
    const size_t index = std::min(static_cast<size_t>(std::max(itemCount, 0)), resultLines.size());
    resultLines.insert(resultLines.begin() + static_cast<std::ptrdiff_t>(index), text);
    ++itemCount;
    // The list shows each line as it comes.
    PaintResults();
    return static_cast<int>(index);
}

void CChildView::SetScreen(ITerminalScreen* screen)
{
    terminal = screen;
    scrollBack = 0;
}

void CChildView::Scroll(int lines)
{
    scrollBack = std::max(scrollBack + lines, 0);
}

void CChildView::PaintResults()
{
    if (!terminal)
        return;
    ITerminalScreen& screen = *terminal;
    const int height = screen.Height();
    const int width = std::max(screen.Width(), 0);
    screen.Clear();
    screen.PlaceCursor(-1, 0);
    screen.Put(0, 0, std::string(static_cast<size_t>(width), ' '), TerminalAttribute::Reverse);
    screen.Put(0, 1, ("yvd - " + frame.captionText).str(), TerminalAttribute::Reverse);
    screen.Put(1, 0, "Results", TerminalAttribute::Underline);

    // Rows 2 to the one above the key line; the newest lines stay in sight unless scrolled back.
    const int rows = std::max(height - 3, 0);
    const int count = static_cast<int>(resultLines.size());
    scrollBack = std::min(scrollBack, std::max(count - rows, 0));
    const int first = std::max(count - rows - scrollBack, 0);
    for (int row = 0; row < rows && first + row < count; ++row)
    {
        // A line end or tab inside a message would move the cursor.
        std::string text = resultLines[static_cast<size_t>(first + row)].str();
        for (char& c : text)
            if (c == '\r' || c == '\n' || c == '\t')
                c = ' ';
        screen.Put(2 + row, 0, text);
    }
    screen.Put(height - 1, 0, std::string(static_cast<size_t>(width), ' '), TerminalAttribute::Reverse);
    screen.Put(height - 1, 1, "F2 New  F1 About  F10 Exit  Up/Down/PgUp/PgDn Scroll", TerminalAttribute::Reverse);
    screen.Put(height - 1, std::max(width - 7, 0), "Ready", TerminalAttribute::Reverse);
    screen.Refresh();
}

#include "app/CChildView.h"

#include "app/CMainFrame.h"
#include "loader/CLoader.h"

#include <algorithm>

CChildView::CChildView(CMainFrame& frame) : frame_(frame) {}

CChildView::~CChildView() = default;

void CChildView::CreateLoader()
{
    auto loader = std::make_unique<CLoader>(*this, frame_.captionText, frame_.workFolder, frame_.productName,
                                            frame_.odbcEnvironment);
    // The run's target-connection cache reports its status texts and log lines to the frame.
    loader->SetMainFrameView(frame_);
    loader_ = std::move(loader);
}

void CChildView::Start(const CString& commandLine)
{
    resultLines_.clear();
    if (loader_)
        loader_->Run(commandLine);
}

void CChildView::OnFileNew()
{
    resultLines_.clear();
    if (loader_)
        loader_->Run(CString());
}

void CChildView::LogToLoader(const CString& text)
{
    if (loader_)
        loader_->LogAtCurrentLevel(text);
}

void CChildView::CloseMainFrame()
{
    frame_.RequestClose();
}

int CChildView::AddResultLine(const CString& text)
{
    // The line goes in at the running count, which after File, New lies past the end of the emptied list:
    // there it lands at the end, so new lines fill the list from the top.
    const size_t index = std::min(static_cast<size_t>(std::max(itemCount_, 0)), resultLines_.size());
    resultLines_.insert(resultLines_.begin() + static_cast<std::ptrdiff_t>(index), text);
    ++itemCount_;
    return static_cast<int>(index);
}

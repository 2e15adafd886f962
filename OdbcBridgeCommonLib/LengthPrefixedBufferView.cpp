#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"

namespace Quorvelant
{
LengthPrefixedBufferView::LengthPrefixedBufferView(const BufferView& view) : BufferView(view)
{
    Write<uint32_t>(0);
    mark_ = Current();
}

LengthPrefixedBufferView::~LengthPrefixedBufferView()
{
    try
    {
        Close();
    }
    catch (...)
    {
        // A frame that cannot be closed is never signalled; nothing to report from a destructor.
    }
}

void LengthPrefixedBufferView::Close()
{
    if (!mark_)
        return;
    const uint32_t length = CheckedNarrow<uint32_t>(static_cast<int64_t>(Current() - mark_));
    uint8_t* lengthField = mark_ - sizeof(uint32_t);
    mark_ = nullptr;
    Reposition(lengthField, sizeof(uint32_t));
    Write(length);
}
} // namespace Quorvelant

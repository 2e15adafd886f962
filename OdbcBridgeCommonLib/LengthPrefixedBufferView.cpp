#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"

namespace Quorvelant
{
LengthPrefixedBufferView::LengthPrefixedBufferView(const BufferView& view) : BufferView(view)
{
    Write<uint32_t>(0);
    mark = Current();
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
    if (!mark)
        return;
    const uint32_t length = CheckedNarrow<uint32_t>(static_cast<int64_t>(Current() - mark));
    uint8_t* lengthField = mark - sizeof(uint32_t);
    mark = nullptr;
    Reposition(lengthField, sizeof(uint32_t));
    Write(length);
}
} // namespace Quorvelant

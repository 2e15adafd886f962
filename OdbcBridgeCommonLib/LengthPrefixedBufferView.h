#pragma once

#include "OdbcBridgeCommonLib/BufferView.h"

namespace Quorvelant
{
// A frame whose u32 length comes first but is known last: the placeholder is reserved at construction and
// filled by Close (or the destruction) with the number of bytes written after it.
class LengthPrefixedBufferView : public BufferView
{
public:
    // Raises BufferViewOverflowException when the view has no room for the length.
    explicit LengthPrefixedBufferView(const BufferView& view);
    LengthPrefixedBufferView(const LengthPrefixedBufferView&) = delete;
    LengthPrefixedBufferView& operator=(const LengthPrefixedBufferView&) = delete;
    ~LengthPrefixedBufferView();

    void Close();

private:
    uint8_t* mark;
};
} // namespace Quorvelant

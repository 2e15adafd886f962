#pragma once

#include "loader/FixedText.h"
#include "platform/CString.h"

#include <cstddef>

// Copies repository texts into the engine's fixed buffers whole: a text that does not fit is not copied
// cut (the buffer is left empty) and the first such field is remembered for the caller's message.
class WholeTextCopy
{
public:
    template <size_t N>
    void operator()(FixedText<N>& field, const CString& value, const char* name)
    {
        if (!field.AssignWhole(value.GetString(), static_cast<size_t>(value.GetLength())))
        {
            field.Clear();
            if (failedField == nullptr)
            {
                failedField = name;
                failedLimit = static_cast<int>(N - 1);
            }
        }
    }

    // The first field that did not fit, null when all did, and its buffer's length in bytes.
    const char* FailedField() const { return failedField; }
    int FailedLimit() const { return failedLimit; }

private:
    const char* failedField = nullptr;
    int failedLimit = 0;
};

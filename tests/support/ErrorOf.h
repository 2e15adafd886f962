#pragma once

#include <exception>
#include <string>

// The message of the exception a call throws, or "no exception" when it returns.
template <typename Call>
std::string ErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "no exception";
}

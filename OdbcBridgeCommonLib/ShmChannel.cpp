/*
 * Builds one channel's three named objects: a request semaphore, a response semaphore and a shared
 * mapping. Each is either created or opened under the UTF-8 form of the channel name plus a fixed
 * suffix. Platform failures surface as std::system_error and are rethrown as ShmChannel::Error.
 * Objects already made when a later one fails are closed by their unique_ptr members as the
 * constructor unwinds.
 */
#include "OdbcBridgeCommonLib/ShmChannel.h"

#include "platform/NamedSemaphore.h"
#include "platform/SharedMemory.h"
#include "platform/TextConversion.h"

#include <stdexcept>
#include <system_error>

namespace Quorvelant
{
namespace
{
// Keeps the system error code both in the text, printed as unsigned, and in the Error itself.
template <typename Make>
auto MakeOrThrow(const char* failure, Make make)
{
    try
    {
        return make();
    }
    catch (const std::system_error& error)
    {
        const int code = error.code().value();
        throw ShmChannel::Error(failure + std::to_string(static_cast<unsigned>(code)), code);
    }
}
} // namespace

ShmChannel::ShmChannel(std::wstring name, uint32_t size, bool create) : name(std::move(name)), size(size)
{
    using Platform::NamedSemaphore;
    using Platform::SharedMemory;
    // The platform objects take narrow names, so the wide channel name is converted once and each
    // suffix is appended to it.
    const std::string base = Platform::WideToUtf8(this->name);
    requestEvent = MakeOrThrow("Unable to create/open thread management request event: ", [&] {
        return create ? NamedSemaphore::Create(base + RequestEventSuffix)
                      : NamedSemaphore::Open(base + RequestEventSuffix);
    });
    responseEvent = MakeOrThrow("Unable to create/open thread management response event: ", [&] {
        return create ? NamedSemaphore::Create(base + ResponseEventSuffix)
                      : NamedSemaphore::Open(base + ResponseEventSuffix);
    });
    // Creating and mapping are one step here; a failure of either reports the mapping's text.
    mapping = MakeOrThrow("Unable to create/open file mapping object for thread: ", [&] {
        return create ? SharedMemory::Create(base + MappingSuffix, size)
                      : SharedMemory::Open(base + MappingSuffix, size);
    });
}

std::unique_ptr<ShmChannel> ShmChannel::Create(const std::wstring& name, uint32_t size)
{
    // Built with new because the constructor is private and std::make_unique cannot reach it.
    return std::unique_ptr<ShmChannel>(new ShmChannel(name, size, true));
}

std::unique_ptr<ShmChannel> ShmChannel::Open(const std::wstring& name, uint32_t size)
{
    return std::unique_ptr<ShmChannel>(new ShmChannel(name, size, false));
}

ShmChannel::~ShmChannel()
{
    // Releases the objects in the reverse of the order the constructor made them.
    mapping.reset();
    responseEvent.reset();
    requestEvent.reset();
}

uint8_t* ShmChannel::View() const
{
    return static_cast<uint8_t*>(mapping->Data());
}

void ShmChannel::Unlink()
{
    // Removes the names in the order the constructor made them; this instance keeps holding the
    // objects.
    requestEvent->Unlink();
    responseEvent->Unlink();
    mapping->Unlink();
}
} // namespace Quorvelant

#pragma once

#include <cstdint>
#include <optional>

namespace Quorvelant::Dao
{
// Which template an object uses as its update, custom and load-script template; an absent key is no link.
class IObjTemLinkTable
{
public:
    virtual ~IObjTemLinkTable() = default;
    virtual std::optional<std::int32_t> GetUpdateTemplateLink(std::int32_t key) = 0;
    virtual std::optional<std::int32_t> GetCustomTemplateLink(std::int32_t key) = 0;
    virtual std::optional<std::int32_t> GetLoadScriptTemplateLink(std::int32_t key) = 0;
    // An absent template key removes the link.
    virtual void SetUpdateTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) = 0;
    virtual void SetCustomTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) = 0;
    virtual void SetLoadScriptTemplateLink(std::int32_t key, const std::optional<std::int32_t>& templateKey) = 0;
};
} // namespace Quorvelant::Dao

/*
 * Opens an ODBC environment and two connections to one data source as the postgres user with an
 * empty password over the 64-bit architecture, then gives their raw handles to a
 * TwoConnectionMetadataDaoFactory. It stands for an engine that owns both connections while the
 * factory only uses them.
 */
#pragma once

#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/TextConversion.h"
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"

#include <memory>
#include <string>

namespace Quorvelant::Dao
{
// The engine's side: an environment and two repository connections that it opens and closes itself.
class EngineConnections
{
public:
    explicit EngineConnections(const std::string& dataSource)
        : environment(Rdbms::MakeEnvironment(1)),
          first(environment->Connect(Platform::Utf8ToWide(dataSource), L"postgres", L"", Architecture64)),
          second(environment->Connect(Platform::Utf8ToWide(dataSource), L"postgres", L"", Architecture64))
    {
    }

    // Reaches the handles through dynamic_cast on references, which throws std::bad_cast if the
    // interfaces are backed by other types; this object keeps the owners of the handles it hands
    // over.
    std::unique_ptr<TwoConnectionMetadataDaoFactory> MakeFactory() const
    {
        return std::make_unique<TwoConnectionMetadataDaoFactory>(
            dynamic_cast<Rdbms::Environment&>(*environment).GetHandle(),
            dynamic_cast<Rdbms::Connection&>(*first).GetHandle(),
            dynamic_cast<Rdbms::Connection&>(*second).GetHandle());
    }

    // Members initialise in declaration order, so environment must stay declared before first and
    // second, whose initialisers call Connect on it.
    std::shared_ptr<Rdbms::IEnvironment> environment;
    std::shared_ptr<Rdbms::IConnection> first;
    std::shared_ptr<Rdbms::IConnection> second;
};
} // namespace Quorvelant::Dao

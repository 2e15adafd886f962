#include "loader/OdbcEnvironment.h"

#include "OdbcClientLib/QvOdbcApi.h"

OdbcEnvironment::~OdbcEnvironment()
{
    Release();
}

std::optional<OdbcFailure> OdbcEnvironment::Allocate(const CString& dataSource)
{
    Release();
    std::optional<OdbcFailure> failure =
        CheckOdbc(QvOdbc::SQLAllocEnv(&environment_), "SQLAllocEnv", dataSource, OdbcHandles{});
    if (failure)
    {
        environment_ = SQL_NULL_HENV;
    }
    return failure;
}

void OdbcEnvironment::Release()
{
    if (environment_ == SQL_NULL_HENV)
    {
        return;
    }
    // A release that fails leaves nothing to undo: the handle is forgotten either way.
    QvOdbc::SQLFreeEnv(environment_);
    environment_ = SQL_NULL_HENV;
}

#pragma once

#include "rdbms/IStatement.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

// A statement that runs nothing: it records every text, and each fetch writes the next scripted number into
// the first bound column, as a driver would.
class RecordingStatement : public Quorvelant::Rdbms::IStatement
{
public:
    using StatementResult = Quorvelant::Rdbms::StatementResult;

    StatementResult Execute(const std::wstring& sql) override
    {
        texts.push_back(sql);
        parametersAtExecute.push_back(boundParameters);
        if (sql == failOn)
            throw std::runtime_error("Execution of a SQL statement returned an error");
        return sql == noDataOn ? StatementResult::NoData : StatementResult::Success;
    }

    int GetResultColumnCount() override { return static_cast<int>(bound.size()); }

    StatementResult Fetch() override
    {
        ++fetches;
        if (rows.empty())
            return StatementResult::NoData;
        if (!bound.empty())
        {
            *static_cast<SQLINTEGER*>(bound.front().target->GetBuffer()) = rows.front();
            *bound.front().target->GetIndicator() = sizeof(SQLINTEGER);
        }
        rows.pop_front();
        return StatementResult::Success;
    }

    SQLRETURN CloseCursor() override
    {
        ++cursorCloses;
        return SQL_SUCCESS;
    }

    std::vector<Quorvelant::Rdbms::DiagnosticRecord> GetDiagnostics() const override { return {}; }

    Quorvelant::Rdbms::ErrorInfo GetErrorInfo() override { return {}; }

    std::unique_ptr<int> GetRowCount() override { return nullptr; }

    const std::shared_ptr<Quorvelant::Rdbms::IConnection>& GetConnection() const override { return connection; }

    void BindColumns(const std::vector<Quorvelant::Rdbms::ColumnBinding>& columns) override
    {
        for (const auto& column : columns)
            column.target->Allocate(column.itemCount, column.flags);
        bound = columns;
    }

    void BindParameters(const std::vector<Quorvelant::Rdbms::ParameterBinding>& parameters) override
    {
        boundParameters = parameters.size();
    }

    SQLRETURN ResetParameters() noexcept override
    {
        boundParameters = 0;
        return SQL_SUCCESS;
    }

    void SetTraceCallback(std::function<void(const std::wstring&)>) override {}

    std::vector<std::wstring> texts;
    // Execute throws on this text, after recording it.
    std::wstring failOn;
    // Execute reports NoData for this text, as a driver does for a change that touched no row.
    std::wstring noDataOn;
    std::deque<SQLINTEGER> rows;
    std::vector<Quorvelant::Rdbms::ColumnBinding> bound;
    int fetches = 0;
    int cursorCloses = 0;
    // How many parameters are bound: what the last BindParameters gave, 0 after ResetParameters.
    size_t boundParameters = 0;
    // boundParameters as each text ran.
    std::vector<size_t> parametersAtExecute;
    std::shared_ptr<Quorvelant::Rdbms::IConnection> connection;
};

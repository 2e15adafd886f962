#pragma once

#include "loader/CLoader.h"
#include "loader/IChildView.h"

#include <memory>
#include <vector>

// Records what the engine reports to its view.
class FakeChildView : public IChildView
{
public:
    void CloseMainFrame() override { ++closeRequests; }
    int AddResultLine(const CString& text) override
    {
        lines.push_back(text);
        return static_cast<int>(lines.size()) - 1;
    }

    int closeRequests = 0;
    std::vector<CString> lines;
};

// Opens the engine's run state to the tests.
class CLoaderProbe : public CLoader
{
public:
    using CLoader::CLoader;

    using CLoader::BuildColumnList;
    using CLoader::BuildExportFileNames;
    using CLoader::LookUpRetroSource;
    using CLoader::LookUpScriptConnection;
    using CLoader::LookUpSourceConnection;
    using CLoader::LookUpTargetConnection;
    using CLoader::LoadExportInfo;
    using CLoader::WriteResult;
    using CLoader::WriteUnixLoadScript;
    using CLoader::RunFileTransferActions;
    using CLoader::loadInfo;
    using CLoader::scriptInfo;
    using CLoader::exportInfo;
    using CLoader::isExport;
    using CLoader::AddExportVariables;
    using CLoader::AddLoadVariables;
    using CLoader::AddSourceVariables;
    using CLoader::targetOperations;
    using CLoader::extractStep;
    using CLoader::hostStep;
    using CLoader::metaCom;
    using CLoader::objectKeyText;
    using CLoader::rowsRead;
    using CLoader::sourceStep;
    using CLoader::targetStep;
    using CLoader::workFiles;
    using CLoader::environmentSlot;
    using CLoader::metaConnection1;
    using CLoader::metaConnection2;
    using CLoader::repositoryDbmsText;
    using CLoader::repositoryKind;
    using CLoader::statementTerminator;
    using CLoader::errorText;
    using CLoader::eventLevel;
    using CLoader::interactive;
    using CLoader::isLoad;
    using CLoader::jobNumber;
    using CLoader::lastMessage;
    using CLoader::metaDatabase;
    using CLoader::metaDsn;
    using CLoader::metaDsnArchitecture;
    using CLoader::metaPassword;
    using CLoader::metaSchema;
    using CLoader::metaUserName;
    using CLoader::object;
    using CLoader::objectName;
    using CLoader::onRunFinished;
    using CLoader::rowsLoaded;
    using CLoader::runLog;
    using CLoader::runLogLength;
    using CLoader::sequence;
    using CLoader::sshReaderActive;
    using CLoader::status;
    using CLoader::taskNumber;
};

struct LoaderFixture
{
    FakeChildView view;
    void* environmentSlot = nullptr;
    std::unique_ptr<CLoaderProbe> loader = std::make_unique<CLoaderProbe>(
        view, "ZmxYvd Version 1.0.0.0 (build 000000-000000)", "/tmp", "yvd", environmentSlot);
};

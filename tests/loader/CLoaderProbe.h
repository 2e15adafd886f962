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

// Opens to the tests the engine's run state that they set up or check, and the variable groups they call.
class CLoaderProbe : public CLoader
{
public:
    using CLoader::CLoader;

    // The run's options and records.
    using CLoader::eventLevel;
    using CLoader::exportInfo;
    using CLoader::jobNumber;
    using CLoader::loadInfo;
    using CLoader::metaDatabase;
    using CLoader::metaDsn;
    using CLoader::metaDsnArchitecture;
    using CLoader::metaPassword;
    using CLoader::metaSchema;
    using CLoader::metaUserName;
    using CLoader::object;
    using CLoader::objectName;
    using CLoader::scriptInfo;
    using CLoader::sequence;
    using CLoader::taskNumber;
    // The repository connection and the run's reader and cache.
    using CLoader::metaCom;
    using CLoader::metaConnection1;
    using CLoader::metaConnection2;
    using CLoader::targetOperations;
    // What a run learns and decides.
    using CLoader::interactive;
    using CLoader::isExport;
    using CLoader::isLoad;
    using CLoader::objectKeyText;
    using CLoader::repositoryDbmsText;
    using CLoader::repositoryKind;
    using CLoader::rowsLoaded;
    using CLoader::sshReaderActive;
    using CLoader::statementTerminator;
    // The roads' steps.
    using CLoader::extractStep;
    using CLoader::hostStep;
    using CLoader::sourceStep;
    using CLoader::targetStep;
    using CLoader::workFiles;
    // The result and the run log.
    using CLoader::errorText;
    using CLoader::lastMessage;
    using CLoader::onRunFinished;
    using CLoader::runLog;
    using CLoader::runLogLength;
    using CLoader::status;
    using CLoader::WriteResult;
    // The variable groups of a script.
    using CLoader::AddExportVariables;
    using CLoader::AddLoadVariables;
    using CLoader::AddSourceVariables;
};

struct LoaderFixture
{
    FakeChildView view;
    void* environmentSlot = nullptr;
    std::unique_ptr<CLoaderProbe> loader = std::make_unique<CLoaderProbe>(
        view, "ZmxYvd Version 1.0.0.0 (build 000000-000000)", "/tmp", "yvd", environmentSlot);
};

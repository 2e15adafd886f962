/*
 * The interface that the options presenter drives. InteractiveOptions::Initialise calls every
 * setter once, the lists before the presets, and each presenter getter forwards to the matching
 * getter here, so an implementation returns its current values rather than the ones it was given.
 * The protected non-virtual destructor rules out deleting an implementation through this
 * interface.
 */
#pragma once

#include "platform/CString.h"

#include <utility>
#include <vector>

// The options dialog as its presenter sees it.
class InteractiveOptionsView
{
public:
    virtual void SetActions(const std::vector<CString>& actions) = 0;
    virtual void SetLogLevels(const std::vector<CString>& logLevels) = 0;
    virtual void SetActionIndex(int index) = 0;
    virtual void SetLogLevelIndex(int index) = 0;
    virtual void SetDsn(const CString& dsn) = 0;
    virtual void SetDsnArchitecture(int architecture) = 0;
    virtual void SetUserName(const CString& userName) = 0;
    virtual void SetPassword(const CString& password) = 0;
    virtual void SetSchema(const CString& schema) = 0;
    virtual void SetObjectName(const CString& objectName) = 0;
    virtual void SetTargetDatabaseId(const CString& targetDatabaseId) = 0;
    // The chosen action's text and index.
    virtual std::pair<CString, int> GetAction() = 0;
    virtual int GetLogLevel() = 0;
    virtual CString GetDsn() = 0;
    virtual int GetDsnArchitecture() = 0;
    virtual CString GetUserName() = 0;
    virtual CString GetPassword() = 0;
    virtual CString GetSchema() = 0;
    virtual CString GetObjectName() = 0;
    virtual CString GetTargetDatabaseId() = 0;

protected:
    // The presenter never owns its view.
    ~InteractiveOptionsView() = default;
};

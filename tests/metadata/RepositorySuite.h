#pragma once

#include "../fixtures/repository/TestRepository.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Records the fixture repository behind that data source as the run's repository (PostgreSQL, read as
// kind 4), with the schema prefix given.
inline void UseFixtureRepository(const std::string& dataSource,
                                 const std::string& schemaPrefix = TestRepository::SchemaPrefix())
{
    SetMetadataConnection(dataSource.c_str(), TestRepository::User().c_str(), "unused",
                          TestRepository::Schema().c_str(), schemaPrefix.c_str(), TestRepository::User().c_str(), 4, 1);
}

// A suite with a fixture repository of its own and a fresh reader per case. Cases add rows with keys
// from 1000 on.
template <const char* Name>
class RepositorySuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SetUpRepository(""); }
    static void TearDownTestSuite() { repository.reset(); }

    // Creates the suite's repository and runs sql in it (rows every case reads); a failure fails every
    // case with its reason.
    static void SetUpRepository(const std::string& sql)
    {
        try
        {
            repository = std::make_unique<TestRepository>(Name);
            if (!sql.empty())
                repository->Execute(sql);
        }
        catch (const std::exception& error)
        {
            setUpError = error.what();
            repository.reset();
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(repository) << setUpError;
        UseDataSource(repository->DataSource());
    }

    // A fresh reader on the repository reached through that data source.
    void UseDataSource(const std::string& dataSource)
    {
        UseFixtureRepository(dataSource);
        reader = std::make_unique<CZmxMetaCom>();
    }

    static inline std::unique_ptr<TestRepository> repository;
    static inline std::string setUpError;
    std::unique_ptr<CZmxMetaCom> reader;
};

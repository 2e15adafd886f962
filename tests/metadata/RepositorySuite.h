#pragma once

#include "../fixtures/repository/TestRepository.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A suite with a fixture repository of its own (PostgreSQL, read as kind 4) and a fresh reader per
// case. Cases add rows with keys from 1000 on.
template <const char* Name>
class RepositorySuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        try
        {
            repository = std::make_unique<TestRepository>(Name);
        }
        catch (const std::exception& error)
        {
            setUpError = error.what();
        }
    }
    static void TearDownTestSuite() { repository.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(repository) << setUpError;
        UseDataSource(repository->DataSource());
    }

    void UseDataSource(const std::string& dataSource)
    {
        SetMetadataConnection(dataSource.c_str(), TestRepository::User().c_str(), "unused",
                              TestRepository::Schema().c_str(), TestRepository::SchemaPrefix().c_str(),
                              TestRepository::User().c_str(), 4, 1);
        reader = std::make_unique<CZmxMetaCom>();
    }

    static inline std::unique_ptr<TestRepository> repository;
    static inline std::string setUpError;
    std::unique_ptr<CZmxMetaCom> reader;
};

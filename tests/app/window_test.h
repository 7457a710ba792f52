// The fixture of the window's tests: the real Form1 on the test platform, in a directory of
// its own, since the window reads and writes its files in the current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/form1.h"
#include "platform/fake_platform.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        old_ = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("ostravelin_" + std::string(info->test_suite_name()) + "_" + std::string(info->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        platform_.viewerDirectory = dir_;
        form_ = std::make_unique<Form1>(platform_);
        form_->Load(false);
    }
    void TearDown() override {
        form_.reset();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path old_, dir_;
    platform::FakePlatform platform_;
    std::unique_ptr<Form1> form_;
};

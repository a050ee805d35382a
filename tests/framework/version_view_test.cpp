/*
 * Checks that the version line joins application version, device model and operating system with
 * hyphens, after taking out every blank inside or around them.
 */
#include "framework/util/components/version_view.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

struct Phone final : Engine::IDevice {
    void OpenAddress(const std::string&) override {}
    void Vibrate(Engine::TimeSpan) override {}
    void ShowMessage(const std::string&, const std::string&) override {}
    void QuitWithFailure() override {}
    // Only these three texts reach the line; the hyphen inside API-34 is kept.
    std::string ApplicationVersion() const override { return "1.2.0"; }
    std::string DeviceModel() const override { return " Phone X1 "; }
    std::string OperatingSystem() const override { return "Android OS 14 / API-34"; }
};

TEST(VersionViewTest, PutsVersionModelAndSystemInOneLineWithoutBlanks)
{
    EXPECT_EQ(VersionView::Describe(Phone()), "1.2.0-PhoneX1-AndroidOS14/API-34");
}

} // namespace
} // namespace Testing

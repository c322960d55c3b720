#include "tests/support/engine_fixture.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/z_core.h"
#include "platform/system/program_folder.h"

namespace ztest {

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("zt_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        if (std::filesystem::create_directories(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void HeadlessTest::SetUp() {
    EngineCore::ResetForTests();
    SetHgeBackend(HgeBackend::Headless);
    hge_ = new HeadlessHge();
    EngineCore::AttachHgeForTests(hge_);
}

void HeadlessTest::TearDown() {
    EngineCore::AttachHgeForTests(nullptr);
    EngineCore::ResetForTests();
    hge_->Release();
    hge_ = nullptr;
}

int HeadlessTest::CountLog(const std::string& text) const {
    int n = 0;
    for (const std::string& line : hge_->LogLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string HeadlessTest::LogText() const {
    std::string all;
    for (const std::string& line : hge_->LogLines()) all += line + "\n";
    return all;
}

}  // namespace ztest

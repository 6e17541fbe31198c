// A fresh program whose current directory is a scratch directory, for tests
// of the files the game reads and writes.
#pragma once

#include <filesystem>

#include "support/machine_fixture.h"
#include "support/replay_run.h"

class FreshMachineInScratchDir : public FreshMachine {
 protected:
  void SetUp() override {
    FreshMachine::SetUp();
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    std::filesystem::current_path(home_);
    FreshMachine::TearDown();
  }
  ScratchDir dir_;

 private:
  std::filesystem::path home_;
};

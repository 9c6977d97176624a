#include "Debug/BattleExt/TestCommandPicker.h"

TestCommandPicker::~TestCommandPicker() = default;

bool TestCommandPicker::init() { return ConnectableLayer::init(); }

void TestCommandPicker::setupTableView(const engine::Size& size) { setContentSize(size); }

void TestCommandPicker::setTableContentOffset(const engine::Vec2& /*offset*/) {}

engine::Vec2 TestCommandPicker::getTableContentOffset() const { return engine::Vec2(); }

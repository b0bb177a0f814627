#pragma once
// Several QtTest classes in one executable: each file registers its class here and the shared
// main runs them all.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace quiverly::test {

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<QtTestFactory>& QtTestRegistry();

template <typename T>
struct QtTestRegistration {
  QtTestRegistration() {
    QtTestRegistry().push_back([] { return std::make_unique<T>(); });
  }
};

}  // namespace quiverly::test

#define QUIVERLY_QT_TEST_CONCAT2(a, b) a##b
#define QUIVERLY_QT_TEST_CONCAT(a, b) QUIVERLY_QT_TEST_CONCAT2(a, b)
#define QUIVERLY_ADD_QT_TEST(Class) \
  static const quiverly::test::QtTestRegistration<Class> QUIVERLY_QT_TEST_CONCAT(qtTestRegistration, __LINE__);

#pragma once
// A message and lock folder of the test's own (XDG_RUNTIME_DIR), made before any window exists, so
// that a scorer running for the same user, or another test run, is neither found nor disturbed.
#include <QFile>
#include <QTemporaryDir>

namespace quiverly::test {

class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() {
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace quiverly::test

#include "shell/core_words.h"

#include <QCoreApplication>
#include <string>

namespace molvane {

QString CoreText(std::string_view context, std::string_view english) {
  // The translator looks texts up by NUL-terminated keys.
  const std::string key(english);
  const std::string scope(context);
  return QCoreApplication::translate(scope.c_str(), key.c_str());
}

}  // namespace molvane

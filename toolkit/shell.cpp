/*
 * Forwards the URL to the application's face; does nothing while Application is null.
 */
#include "toolkit/shell.h"

#include "toolkit/application.h"
#include "toolkit/face.h"

void OpenURL(const std::string& url) {
  if (Application != nullptr) Application->Face().OpenURL(url);
}

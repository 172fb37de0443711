/*
 * Leaves a mark on disk as soon as the library is loaded: a static initializer writes the file
 * named by PG_E2E_PLUGIN_MARK, while the plugin itself hands Qt no object.
 */
#include <QGenericPlugin>
#include <cstdio>
#include <cstdlib>

namespace {

// At load, before Qt asks the plugin for anything.
const bool kMarked = [] {
  if (const char* mark = std::getenv("PG_E2E_PLUGIN_MARK")) {
    if (std::FILE* file = std::fopen(mark, "w")) {
      std::fputs("loaded\n", file);
      std::fclose(file);
    }
  }
  return true;
}();

}  // namespace

class ProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe_plugin.json")

 public:
  QObject* create(const QString&, const QString&) override { return nullptr; }
};

#include "probe_plugin.moc"

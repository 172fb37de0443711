// Reads a Windows program's resources back as the system finds them: the
// manifest, the icons at the sizes they are shown, the form description and
// the version record.
//
//   resources_test FORM_DESCRIPTION [PROGRAM]
//   resources_test --common-controls-of PROGRAM
//
// Without PROGRAM it checks itself, linked with the window program's
// resources, and then what the loader made of its manifest: common controls
// version 6 and UTF-8 as the code page. The second form starts PROGRAM and
// checks which common controls it loaded.

#include <windows.h>
// After <windows.h>, which it needs.
#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::fprintf(stderr, "FAIL: %s\n", what.c_str());
  ++failures;
}

std::string Narrow(std::wstring_view text) {
  return std::string(text.begin(), text.end());
}

std::string_view Resource(HMODULE module, const wchar_t* name, const wchar_t* type) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

uint16_t Word(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                     << 8);
}

uint32_t Long(std::string_view bytes, size_t at) {
  return Word(bytes, at) | static_cast<uint32_t>(Word(bytes, at + 2)) << 16;
}

// The manifest's statements, each as the loader needs it spelled.
void CheckManifest(HMODULE module) {
  const std::string_view manifest = Resource(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
  if (manifest.empty()) return Fail("no manifest (type 24, id 1)");
  for (const char* part : {
           R"(name="CompanyName.ProductName.AppName")",
           "<description>Your application description.</description>",
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
           R"(publicKeyToken="6595b64144ccf1df")",
           R"(level="asInvoker" uiAccess="false")",
           "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
           ">false</dpiAware>",
           ">UTF-8</activeCodePage>",
       }) {
    if (manifest.find(part) == std::string_view::npos)
      Fail(std::string("the manifest lacks ") + part);
  }
}

struct Icon {
  const wchar_t* name;
  std::vector<int> sizes;  // that must be there, in pixels
};

// Every image of every group must be there under its own number, as 32 bits
// with alpha; an image of one group under another's number would show the
// wrong picture.
void CheckIcons(HMODULE module) {
  const Icon icons[] = {
      {L"MAINICON", {16, 32, 48, 96, 256}},
      {L"PICTURE_PADLOCK", {16, 32}},
      {L"PICTURE_CYCLE", {30}},
      {L"PICTURE_CLIPBOARD", {16}},
      {L"PICTURE_WARNING", {20}},
  };
  std::set<uint16_t> used;
  for (const Icon& icon : icons) {
    const std::string name = Narrow(icon.name);
    const std::string_view group = Resource(module, icon.name, RT_GROUP_ICON);
    if (group.size() < 6 || Word(group, 2) != 1) {
      Fail("no icon group " + name);
      continue;
    }
    const size_t count = Word(group, 4);
    if (group.size() != 6 + 14 * count) {
      Fail("the icon group " + name + " has a wrong length");
      continue;
    }
    std::set<int> sizes;
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = 6 + 14 * i;
      const int width = static_cast<uint8_t>(group[entry]);
      const int size = width == 0 ? 256 : width;
      const uint16_t bits = Word(group, entry + 6);
      const uint32_t bytes = Long(group, entry + 8);
      const uint16_t id = Word(group, entry + 12);
      const std::string what = name + " at " + std::to_string(size);
      sizes.insert(size);
      if (!used.insert(id).second) Fail(what + ": image " + std::to_string(id) + " is shared");
      if (bits != 32) Fail(what + ": " + std::to_string(bits) + " bits, not 32");
      const std::string_view image = Resource(module, MAKEINTRESOURCEW(id), RT_ICON);
      if (image.size() != bytes) {
        Fail(what + ": image " + std::to_string(id) + " is missing or cut");
        continue;
      }
      // The shell reads the large one as PNG; the others are bitmaps whose
      // alpha must carry the drawing's soft edge, not just on and off.
      if (image.starts_with("\x89PNG")) continue;
      if (image.size() < 40 || Long(image, 0) != 40 || Long(image, 4) != uint32_t(size) ||
          Long(image, 8) != uint32_t(2 * size) || Word(image, 14) != 32) {
        Fail(what + ": not a 32-bit bitmap of its size with a mask");
        continue;
      }
      bool partial = false;
      for (size_t pixel = 40; pixel + 4 <= 40 + size_t(size) * size * 4; pixel += 4) {
        const auto alpha = static_cast<uint8_t>(image[pixel + 3]);
        partial = partial || (alpha != 0 && alpha != 255);
      }
      if (!partial) Fail(what + ": no partly transparent pixel");
      HICON loaded = CreateIconFromResourceEx(
          reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
          static_cast<DWORD>(image.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
      if (loaded == nullptr)
        Fail(what + ": the system cannot make an icon of it");
      else
        DestroyIcon(loaded);
    }
    for (int size : icon.sizes) {
      if (!sizes.contains(size)) Fail(name + " has no image of " + std::to_string(size));
    }
  }
}

BOOL CALLBACK KeepFirst(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
  *reinterpret_cast<std::wstring*>(first) = IS_INTRESOURCE(name) ? L"#" : name;
  return FALSE;
}

// The shell shows the first icon group, in the order of the resource
// directory, as the program's icon (ExtractIconEx's index 0).
void CheckShellIcon(HMODULE module) {
  std::wstring first;
  EnumResourceNamesW(module, RT_GROUP_ICON, KeepFirst, reinterpret_cast<LONG_PTR>(&first));
  if (first != L"MAINICON")
    Fail("the shell would show the icon " + Narrow(first) + ", not MAINICON");
}

void CheckFormDescription(HMODULE module, const wchar_t* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(file), {}};
  if (expected.empty()) return Fail("cannot read the form description " + Narrow(path));
  if (Resource(module, L"TFORM1", RT_RCDATA) != expected)
    Fail("TFORM1 is missing or not the form description's bytes");
}

void CheckVersionRecord(HMODULE module) {
  const std::string_view record = Resource(module, MAKEINTRESOURCEW(1), RT_VERSION);
  if (record.size() < 40 || record.find("\xBD\x04\xEF\xFE") == std::string_view::npos)
    Fail("no version record (type 16, id 1)");
}

// wine's DllGetVersion says 5.81 whichever library it loaded, so the loaded
// library's folder tells: version 6 lives side by side with the system's.
void CheckCommonControlsPath(std::wstring path) {
  for (wchar_t& c : path) c = static_cast<wchar_t>(towlower(c));
  if (path.find(L"winsxs") == std::wstring::npos ||
      path.find(L"common-controls") == std::wstring::npos ||
      path.find(L"_6.") == std::wstring::npos)
    Fail("the common controls are not version 6: " + Narrow(path));
}

// What the manifest does to this process, read from the process itself.
void CheckLoadedManifest() {
  HMODULE controls = LoadLibraryW(L"comctl32.dll");
  wchar_t path[MAX_PATH] = {};
  if (controls == nullptr || GetModuleFileNameW(controls, path, MAX_PATH) == 0) {
    Fail("cannot load the common controls");
  } else {
    CheckCommonControlsPath(path);
  }
  if (GetACP() != CP_UTF8) Fail("the code page is " + std::to_string(GetACP()) + ", not UTF-8");
}

// The common controls another program loads once its window is up.
void CheckCommonControlsOf(const wchar_t* program) {
  std::wstring command = L"\"" + std::wstring(program) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process))
    return Fail("cannot start " + Narrow(program));
  WaitForInputIdle(process.hProcess, 20000);
  std::wstring found;
  for (int attempt = 0; attempt < 100 && found.empty(); ++attempt) {
    HMODULE modules[512];
    DWORD bytes = 0;
    if (EnumProcessModulesEx(process.hProcess, modules, sizeof modules, &bytes, LIST_MODULES_ALL)) {
      for (size_t i = 0; i < bytes / sizeof modules[0] && i < std::size(modules); ++i) {
        wchar_t path[MAX_PATH] = {};
        if (GetModuleFileNameExW(process.hProcess, modules[i], path, MAX_PATH) == 0) continue;
        const std::wstring_view name(path);
        if (name.size() >= 12 && _wcsicmp(path + name.size() - 12, L"comctl32.dll") == 0)
          found = path;
      }
    }
    if (found.empty()) Sleep(100);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (found.empty()) return Fail(Narrow(program) + " loaded no common controls");
  CheckCommonControlsPath(found);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring_view(argv[1]) == L"--common-controls-of") {
    CheckCommonControlsOf(argv[2]);
    if (failures == 0) std::printf("common controls: version 6\n");
    return failures == 0 ? 0 : 1;
  }
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: resources_test FORM_DESCRIPTION [PROGRAM]\n"
                 "       resources_test --common-controls-of PROGRAM\n");
    return 2;
  }
  HMODULE module = nullptr;
  if (argc == 3) {
    module =
        LoadLibraryExW(argv[2], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
      std::fprintf(stderr, "cannot open %s\n", Narrow(argv[2]).c_str());
      return 1;
    }
  }
  CheckManifest(module);
  CheckIcons(module);
  CheckShellIcon(module);
  CheckFormDescription(module, argv[1]);
  CheckVersionRecord(module);
  if (argc == 2) CheckLoadedManifest();
  if (failures == 0) std::printf("resources: all present\n");
  return failures == 0 ? 0 : 1;
}

// pcxart: turns a picture source into a PCX file.
//
//   pcxart SOURCE OUTPUT              writes the PCX file
//   pcxart --indices SOURCE OUTPUT    writes the colour numbers as a binary
//                                     PGM (maxval 15), for checking decoders
//
// The output is written beside its final name and renamed into place, so a
// failed run never leaves half a file behind for the build to trust.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pcxart/pcx_writer.h"
#include "tools/pcxart/picture_source.h"

namespace zelvoria::pcxart {
namespace {

std::vector<std::uint8_t> IndexMap(const IndexedPicture& picture) {
  const std::string header =
      "P5\n" + std::to_string(picture.width()) + " " + std::to_string(picture.height()) + "\n15\n";
  std::vector<std::uint8_t> out(header.begin(), header.end());
  for (const std::uint8_t colour : picture.pixels()) {
    if (colour > 15) throw std::invalid_argument("the picture has transparent pixels");
    out.push_back(colour);
  }
  return out;
}

void WriteFileInPlace(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(partial.string() + ": cannot write");
  }
  std::filesystem::rename(partial, path);
}

int Run(const std::vector<std::string_view>& args) {
  const bool indices = args.size() == 3 && args[0] == "--indices";
  if (!indices && args.size() != 2) {
    std::cerr << "usage: pcxart [--indices] SOURCE OUTPUT\n";
    return 2;
  }
  const std::filesystem::path source(indices ? args[1] : args[0]);
  const std::filesystem::path output(indices ? args[2] : args[1]);
  try {
    const IndexedPicture picture = ReadPictureSource(source);
    WriteFileInPlace(output, indices ? IndexMap(picture) : EncodePcx(picture));
  } catch (const std::exception& error) {
    std::cerr << "pcxart: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace zelvoria::pcxart

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return zelvoria::pcxart::Run(args);
}

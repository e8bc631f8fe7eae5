/*
 * Answers questions about files and the working directory, turning filesystem errors into false or
 * readable text instead of exceptions.
 */
#include "Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zv {

bool isRegularFile(const std::string &fileName) {
  std::error_code error;
  return std::filesystem::is_regular_file(fileName, error);
}

std::string whyNotReadable(const std::string &fileName) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(fileName, error);
  if (error)
    return error.message();
  if (status.type() == std::filesystem::file_type::not_found)
    return std::make_error_code(std::errc::no_such_file_or_directory).message();
  // On some platforms a directory opens for reading without error, so the open below cannot rule
  // one out.
  if (!std::filesystem::is_regular_file(status))
    return "Not a regular file";
  std::FILE *file = std::fopen(fileName.c_str(), "rb");
  if (!file)
    return std::strerror(errno);
  std::fclose(file);
  // Empty means the open succeeded; DisplayManager::startUp() then blames the font's content
  // instead.
  return "";
}

std::string workingDirectory() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (error)
    return "(unknown: " + error.message() + ")";
  return here.string();
}

} // namespace zv

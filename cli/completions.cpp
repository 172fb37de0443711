/*
 * Writes the completion scripts for bash, zsh and fish as plain text, each built by one walk over
 * CliOptions(). Whether an option has a value, and whether that value is a file, decides what the
 * shell offers after it. Zsh and fish also show the help text, which passes through OneLine and
 * then SingleQuoted, while bash gets names alone. No state is kept between calls.
 */
#include "cli/completions.h"

#include <string_view>

#include "cli/arguments.h"

namespace {

constexpr std::string_view kProgram = "password-generator-cli";

// An option's help on one line, as the shells show it beside the name.
std::string OneLine(const CliOption& o) {
  std::string text = o.help;
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// `text` inside single quotes, for sh and fish alike: a quote ends the
// quoting, is escaped, and starts it again.
std::string SingleQuoted(std::string_view text) {
  std::string quoted = "'";
  // For example, it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool TakesFile(const CliOption& o) {
  // The null test comes first because a string_view cannot be made from a null pointer.
  return o.value && std::string_view(o.value) == "FILE";
}

}  // namespace

std::string BashCompletion() {
  std::string names, files, values;
  for (const CliOption& o : CliOptions()) {
    names += std::string(names.empty() ? "" : " ") + "--" + o.name;
    if (o.letter) names += std::string(" -") + o.letter;
    if (!o.value) continue;
    // Each group becomes a case pattern such as --one|-o|--two, so neither may end up empty: bash
    // rejects an arm with no pattern.
    std::string& group = TakesFile(o) ? files : values;
    group += std::string(group.empty() ? "" : "|") + "--" + o.name;
    if (o.letter) group += std::string("|-") + o.letter;
  }
  // mapfile takes one reply per line, which keeps a file name with spaces whole. The arm for other
  // values returns with COMPREPLY empty, so nothing is offered there.
  return "# bash completion for " + std::string(kProgram) +
         "\n"
         "_password_generator_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  COMPREPLY=()\n"
         "  # bash splits --option=value at the '=' and gives it as a word of its own.\n"
         "  if [ \"$cur\" = = ]; then\n"
         "    prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "    cur=\n"
         "  elif [ \"$prev\" = = ] && [ \"$COMP_CWORD\" -ge 2 ]; then\n"
         "    prev=${COMP_WORDS[COMP_CWORD-2]}\n"
         "  fi\n"
         "  case $prev in\n"
         "    " +
         files +
         ")\n"
         "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
         "      return ;;\n"
         "    " +
         values +
         ")\n"
         "      return ;;\n"
         "  esac\n"
         "  case $cur in\n"
         "    -*) mapfile -t COMPREPLY < <(compgen -W '" +
         names +
         "' -- \"$cur\") ;;\n"
         "  esac\n"
         "}\n"
         "complete -F _password_generator_cli " +
         std::string(kProgram) + "\n";
}

std::string ZshCompletion() {
  std::string text = "#compdef " + std::string(kProgram) + "\n\n_arguments -s -S";
  for (const CliOption& o : CliOptions()) {
    // _arguments reads brackets and colons in a description as its own.
    std::string help;
    for (const char c : OneLine(o)) {
      // Escaped before SingleQuoted runs, so the backslashes reach _arguments intact: "a: b"
      // becomes "a\: b".
      if (c == '[' || c == ']' || c == ':' || c == '\\') help += '\\';
      help += c;
    }
    // With "=" the value may follow in the same word or the next; "+" below does so for the
    // letter.
    const std::string longName = std::string("--") + o.name + (o.value ? "=" : "");
    std::string names;
    if (o.letter) {
      const std::string shortName = std::string("-") + o.letter + (o.value ? "+" : "");
      // The braces stay outside the quotes so that zsh expands them into two specs, and the list
      // in parentheses stops offering one form once the other is typed.
      names = "'(-" + std::string(1, o.letter) + " --" + o.name + ")'{" + shortName + "," +
              longName + "}";
    } else {
      names = longName;
    }
    std::string rest = "[" + help + "]";
    // A lone space as the action shows the value's name but offers no matches.
    if (o.value) rest += std::string(":") + o.value + (TakesFile(o) ? ":_files" : ": ");
    text += " \\\n  " + names + SingleQuoted(rest);
  }
  return text + "\n";
}

std::string FishCompletion() {
  // Only an option's value may be a file, and only --wordlist's is.
  std::string text = "complete -c " + std::string(kProgram) + " -f\n";
  for (const CliOption& o : CliOptions()) {
    text += "complete -c " + std::string(kProgram);
    if (o.letter) text += std::string(" -s ") + o.letter;
    text += std::string(" -l ") + o.name;
    // -F brings back the file names that the script's first line turns off; -x requires a value
    // and offers no files.
    if (o.value) text += TakesFile(o) ? " -r -F" : " -x";
    text += " -d " + SingleQuoted(OneLine(o)) + "\n";
  }
  return text;
}

# bash completion for molvane-balance: its options, and a file after --batch.
_molvane_balance() {
  local cur prev
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  if [[ $prev == --batch ]]; then
    COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null
    return
  fi
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    # After -- every word is a species: nothing to complete.
    [[ $word == -- ]] && return
  done
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--acidic --basic --analysis --batch --json --help --version --' \
      -- "$cur"))
  fi
}
complete -F _molvane_balance molvane-balance

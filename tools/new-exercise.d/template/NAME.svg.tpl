<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <!-- @Name@: a times sign on a school board -->
  <rect x="8" y="8" width="240" height="240" rx="40" fill="#6b4a2b"/>
  <rect x="22" y="22" width="212" height="212" rx="28" fill="#2f5f8b"/>
  <path d="M80 80 L176 176 M176 80 L80 176" stroke="#f4f4ec" stroke-width="26" stroke-linecap="round"/>
</svg>

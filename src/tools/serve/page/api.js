// The server's API: one POST of JSON per call. An answer that is not 200 comes back as {error: reason}.
export async function api(name, body) {
  try {
    const response = await fetch(`/api/${name}`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok && !answer.error) answer.error = `the server answered ${response.status}`;
    return answer;
  } catch (failure) {
    return { error: `the server cannot be reached (${failure.message})` };
  }
}
